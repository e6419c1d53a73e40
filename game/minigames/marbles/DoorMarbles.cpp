/*
 * Turns the player's walk through a gate into the start of the station's game, with the gate's own
 * number as the target. The gate-in tutorial is settled first if it is still open, then the game
 * opens, and a glow marks the sign or, without one, the gate itself.
 */
#include "game/minigames/marbles/DoorMarbles.h"

#include "core/events/EventManager.h"
#include "game/flow/Pool.h"
#include "game/flow/ViewEvents.h"
#include "game/hazards/Effect.h"
#include "game/hazards/HazardContext.h"
#include "game/minigames/marbles/MarblesController.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerContext.h"
#include "model/data/SceneConstants.h"
#include "model/profile/PlayerProfile.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Doll {

void DoorMarbles::OnTriggerEnter(Platform::Collider& other) {
    auto* player = other.gameObject()->GetComponentInParent<Player>();
    MarblesController* game = _marblesController.Get();
    // passed_ is asked last, so an NPC or an untagged runner is turned back before it is recorded.
    if (!player || !game || !player->gameObject()->CompareTag(Tags::Player) || !passed_.First(*player)) return;
    // Another gate touched after the opening stops here, before the tutorial and the glow.
    if (game->opened()) return;
    if (PlayerProfile* profile = RunnerProfile();
        profile && !profile->TutorialProfile.GetTutorProccess(TutorType::Gate_In, true)) {
        Tamsort::Core::Runtime::EventManager::Instance().Raise(TutorialDoneEvent(0.0f));
        profile->TutorialProfile.SaveDoneTutor(TutorType::Gate_In);
    }
    game->OpenDoor(countball);
    const Platform::GameObject* sign = icon.Get();
    if (Effect* glow = GamePool().InstantiateEffect(EffectType::Glow,
                                                    sign ? sign->transform().position() : transform().position()))
        glow->SetInfo(1.0f, 0);
}

}  // namespace Doll
