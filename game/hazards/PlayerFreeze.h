#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class ParticleSystem;
class SphereCollider;
class Transform;
}  // namespace Platform

namespace Doll {

class NPC;

// The freeze aura around the player: a running NPC inside it is frozen, and runs on once it leaves. Only live,
// unpushed NPCs ("Player") are frozen; pushed and condemned ones pass.
class PlayerFreeze : public Platform::Component {
public:
    Platform::ObjRef<Platform::SphereCollider> sphereCollider;
    std::vector<Platform::ObjRef<Platform::ParticleSystem>> iceGlowEffects;

    // The aura reaches `radius` world units whatever the player's scale; the glow grows to match.
    void SetRadious(float radius);

    void OnTriggerEnter(Platform::Collider& other) override;
    // Every physics step: an NPC back on its feet inside the aura is frozen again.
    void OnTriggerStay(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

private:
    void Freeze(Platform::Collider& other);
};

}  // namespace Doll
