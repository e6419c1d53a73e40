#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

// The area of the start in which NPC runners are placed, between two corner objects.
class AISpawnZone : public Platform::Component {
public:
    Platform::ObjRef<Platform::GameObject> leftTop;
    Platform::ObjRef<Platform::GameObject> rightBottom;
    float defaultyPos = 0.0f;
    float topLine = 0.0f;
    float bottomLine = 0.0f;
    float leftLine = 0.0f;
    float rightLine = 0.0f;

    // Takes the lines from the corners' world positions.
    void Awake() override;
    // x uniform between the left and right lines, z between the bottom and top lines (ends included), y the
    // default height.
    glm::vec3 RandomPos() const;
};

}  // namespace Doll
