/*
 * Draws its numbers from one Mersenne Twister, created and seeded from random_device on first use.
 * InitState restarts it, so a repeated sequence needs the same seed and the same order of calls.
 */
#include "platform/util/Random.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Platform {

std::mt19937& Random::Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // Equal bounds return without a draw, leaving the sequence where it was.
    if (maxExclusive == minInclusive) return minInclusive;
    if (maxExclusive < minInclusive) {
        // Reversed bounds: the engine answers from (max, min].
        std::uniform_int_distribution<int> d(maxExclusive + 1, minInclusive);
        return d(Engine());
    }
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // 24 random bits give every float of [0, 1] with both ends reachable.
    const float t = static_cast<float>(Engine()() >> 8) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::value() { return Range(0.0f, 1.0f); }

glm::vec2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 6.28318530718f);
    // Area grows with the radius squared, so the square root evens out the density: 0.25 becomes
    // radius 0.5.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::insideUnitSphere() {
    for (;;) {
        glm::vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the cube's corners are rejected, so the number of draws varies.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace Platform
