#include "meta/tutorial/TutorChecker.h"

#include "core/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ViewEvents.h"
#include "game/runners/Player.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"

namespace Doll {

void TutorChecker::Start() {
    if (GameManager::Instance()->PlayerProfile->TutorialProfile.GetTutorProccess(type, false))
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
