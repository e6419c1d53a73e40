/*
 * Passes trigger contacts on to NPCs as freeze and unfreeze calls, and sizes the trigger sphere
 * and its glow from one radius.
 */
#include "game/hazards/PlayerFreeze.h"

#include "game/runners/NPC.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Doll {

namespace {

// The NPC a collider tagged as a live runner belongs to.
NPC* LiveNPC(Platform::Collider& other) {
    Platform::GameObject* object = other.gameObject();
    // The tag is shared by the player and the NPCs, so the component lookup decides: a runner
    // without an NPC component gives null and is ignored.
    return object->CompareTag(Tags::Player) ? object->GetComponentInParent<NPC>() : nullptr;
}

}  // namespace

void PlayerFreeze::SetRadious(float radius) {
    const Platform::Transform* parent = transform().parent();
    const float scale = parent ? parent->lossyScale().x : 1.0f;
    // The parent's scale is divided out because the sphere is scaled with it: radius 3 under scale
    // 2 is set as 1.5. That scale must not be zero.
    if (Platform::SphereCollider* sphere = sphereCollider.Get()) sphere->SetRadius(radius / scale);
    for (const auto& ref : iceGlowEffects)
        if (Platform::ParticleSystem* glow = ref.Get()) glow->startSize = 2.0f * radius * scale;
}

void PlayerFreeze::OnTriggerEnter(Platform::Collider& other) { Freeze(other); }

void PlayerFreeze::OnTriggerStay(Platform::Collider& other) { Freeze(other); }

void PlayerFreeze::Freeze(Platform::Collider& other) {
    if (NPC* npc = LiveNPC(other)) npc->Freeze();
}

void PlayerFreeze::OnTriggerExit(Platform::Collider& other) {
    if (NPC* npc = LiveNPC(other)) npc->Unfreeze();
}


}  // namespace Doll
