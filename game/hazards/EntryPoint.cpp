/*
 * Records the player's revive point when one of his colliders enters the trigger, then calls the
 * Passed hook, which the glass checkpoint overrides to raise its tutorial hint.
 */
#include "game/hazards/EntryPoint.h"

#include "core/events/EventManager.h"
#include "game/flow/ViewEvents.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerContext.h"
#include "model/data/SceneConstants.h"
#include "model/profile/PlayerProfile.h"
#include "platform/physics/Collider.h"

namespace Doll {

void EntryPoint::OnTriggerEnter(Platform::Collider& other) {
    auto* player = other.gameObject()->GetComponentInParent<Player>();
    if (!player) return;
    player->ReachCheckpoint(revivePos.Get());
    Passed(other, *player);
}

void EntryGlassPoint::Passed(Platform::Collider& other, Player&) {
    // The base accepts any collider under the player; the hint needs the collider's own object to
    // carry the tag.
    if (!other.gameObject()->CompareTag(Tags::Player)) return;
    PlayerProfile* profile = RunnerProfile();
    if (!profile || profile->TutorialProfile.GetTutorProccess(TutorType::Glass, /*checkCurrent=*/true)) return;
    Tamsort::Core::Runtime::EventManager::Instance().Raise(TutorialStepEvent(TutorType::Glass));
}

}  // namespace Doll
