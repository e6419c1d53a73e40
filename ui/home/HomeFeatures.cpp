#include "ui/home/HomeFeatures.h"

#include "game/flow/GameManager.h"
#include "meta/luckyspin/LuckySpin.h"

namespace Doll::HomeFeatures {

bool DailyRewardWaiting() { return false; }
bool DailyChallengeCanShowNoti() { return false; }
bool LuckySpinFree() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->luckySpin && gm->luckySpin->FreeSpinReady();
}
bool LuckyRollFree() { return false; }

}  // namespace Doll::HomeFeatures
