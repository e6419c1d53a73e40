#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Animator;
}

namespace Doll {

class Player;

// A pet that rides along with the player, running when he runs and facing where he faces.
class PetController : public Platform::Component {
public:
    Platform::ObjRef<Player> followTarget;
    Platform::ObjRef<Platform::Animator> anim;
    glm::vec3 offset{0.7f, 0.0f, -0.5f};  // local position on the player
    Platform::ObjRef<Platform::GameObject> rootParent;  // where the pet waits when not in use

    // Follows the game controller's current player.
    void SetInfo();
    // Back to its parking place.
    void Reset();
    void LateUpdate() override;
};

}  // namespace Doll
