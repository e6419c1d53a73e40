#include "meta/tutorial/TutorChecker.h"

#include "core/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ViewEvents.h"
#include "game/runners/Player.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"

namespace Doll {

void TutorChecker::Start() {
    // A course shown without the game (the level preview) has no player whose tutorial it could be.
    const GameManager* gm = GameManager::Instance();
    if (gm && gm->PlayerProfile && gm->PlayerProfile->TutorialProfile.GetTutorProccess(type, false))
        gameObject()->SetActive(false);
}

void TutorChecker::OnTriggerEnter(Platform::Collider& other) {
    // NPC runners carry the player's tag too; only the player's own runner counts.
    const Player* player = other.gameObject()->GetComponentInParent<Player>();
    if (!player || !player->gameObject()->CompareTag(Tags::Player)) return;
    Tamsort::Core::Runtime::EventManager::Instance().Raise(TutorialStepEvent(type));
    gameObject()->SetActive(false);
}

}  // namespace Doll
