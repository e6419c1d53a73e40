#pragma once
#include <glm/vec3.hpp>

#include "model/data/CourseKinds.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Animator;
}

namespace Doll {

// A pooled tug-of-war puller: one of the rival team, or a filler of the player's team.
class EnemyTug : public Platform::Component {
public:
    static constexpr float kRunSpeed = 2.0f;  // units per second to its pulling spot
    // How far it drops into the hole: to its floor, above any fall-out volume of the course.
    static constexpr float kFallDepth = 2.5f;

    NPCTugType tugType = NPCTugType::EnemyTug;
    Platform::ObjRef<Platform::Animator> _animator;

    // Runs to pos (world), then stands.
    void MoveTo(const glm::vec3& pos);
    void Drag();
    // Drops into the hole, once.
    void Falling();
    bool fallen() const { return fallen_; }
    // Back to the pool of its kind.
    void Destroy();

    void OnEnable() override;

private:
    bool fallen_ = false;
};

}  // namespace Doll
