#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Animator;
}

namespace Doll {

// The guard of a mini-game station: he keeps his pistol out of sight until the player loses.
class Enemy : public Platform::Component {
public:
    static constexpr const char* kShot = "shot";  // the animator trigger of his shot

    Platform::ObjRef<Platform::Animator> anim;
    Platform::ObjRef<Platform::GameObject> pistol;

    void Awake() override;
    // Draws the pistol and fires.
    void OnShot();
};

}  // namespace Doll
