#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "platform/util/Json.h"
#include "tests/game/runners/RunnerFixture.h"

namespace Platform {
class GameObject;
}

namespace DollTest {

// The runners' bare engine with the hazards' templates, course pieces built as a level builds them, and
// plain targets for the doll's eyes.
class HazardFixture : public RunnerFixture {
protected:
    HazardFixture();

    // A piece of `kind` under the course root, posed as a course file poses it.
    Platform::GameObject* Piece(const std::string& kind, const Platform::Json& params = Platform::Json::object(),
                                const glm::vec3& position = {}, const glm::vec3& rotation = {});
    // A static box of `size` centred at `centre`, on `layer`.
    Platform::GameObject* Box(const char* name, const glm::vec3& centre, int layer,
                              const glm::vec3& size = {0.5f, 0.5f, 0.5f});

    Platform::GameObject* course = nullptr;
};

}  // namespace DollTest
