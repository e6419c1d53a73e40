#include "game/hazards/EntryPoint.h"

#include "game/data/SceneConstants.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerContext.h"
#include "platform/physics/Collider.h"
#include "profile/PlayerProfile.h"
#include "ui/UIMainManager.h"

namespace Doll {

void EntryPoint::OnTriggerEnter(Platform::Collider& other) {
    auto* player = other.gameObject()->GetComponentInParent<Player>();
    if (!player) return;
    player->revivePos = revivePos;
    Passed(other, *player);
}

void EntryGlassPoint::Passed(Platform::Collider& other, Player&) {
    if (!other.gameObject()->CompareTag(Tags::Player)) return;
    PlayerProfile* profile = RunnerProfile();
    if (!profile || profile->TutorialProfile.GetTutorProccess(TutorType::Glass, /*checkCurrent=*/true)) return;
    UIMainManager* ui = UIMainManager::Instance();
    if (ui && ui->TutorialCanvas) ui->TutorialCanvas->SetInfo(TutorType::Glass);
}

}  // namespace Doll
