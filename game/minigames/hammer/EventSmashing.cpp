/*
 * Forwards the animator's "Smash" event to the stage controller; without an animator nothing is
 * subscribed, and the controller's hit routine shows the impact after the swing.
 */
#include "game/minigames/hammer/EventSmashing.h"

#include "game/minigames/hammer/SmashingHammerController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"

namespace Doll {

void EventSmashing::Awake() {
    if (auto* animator = gameObject()->GetComponent<Platform::Animator>())
        animator->AddEventHandler("Smash", [this](const Platform::AnimationEvent&) { Smash(); });
}

void EventSmashing::Smash() {
    if (SmashingHammerController* c = controller.Get()) c->SmashEvent();
}

}  // namespace Doll
