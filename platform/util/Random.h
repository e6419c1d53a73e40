#pragma once
#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Platform {

// The engine's random source: integer ranges exclude the upper bound, float ranges include both bounds.
class Random {
public:
    static void InitState(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static glm::vec2 insideUnitCircle();
    static glm::vec3 insideUnitSphere();
    static std::mt19937& Engine();
};

}  // namespace Platform
