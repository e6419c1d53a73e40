#include "meta/tutorial/TutorChecker.h"

#include "game/data/SceneConstants.h"
#include "game/flow/GameManager.h"
#include "game/runners/Player.h"
#include "platform/physics/Collider.h"
#include "ui/UIMainManager.h"

namespace Doll {

void TutorChecker::Start() {
    if (GameManager::Instance()->PlayerProfile->TutorialProfile.GetTutorProccess(type, false))
        gameObject()->SetActive(false);
}

void TutorChecker::OnTriggerEnter(Platform::Collider& other) {
    // NPC runners carry the player's tag too; only the player's own runner counts.
    const Player* player = other.gameObject()->GetComponentInParent<Player>();
    if (!player || !player->gameObject()->CompareTag(Tags::Player)) return;
    if (UIMainManager* ui = UIMainManager::Instance()) ui->TutorialCanvas->SetInfo(type);
    gameObject()->SetActive(false);
}

}  // namespace Doll
