#include "ui/home/HomeFeatures.h"

#include "game/flow/GameManager.h"

namespace Doll::HomeFeatures {

bool DailyRewardWaiting() {
    const GameManager* gm = GameManager::Instance();
    if (!gm || !gm->PlayerProfile) return false;
    const DailyRewardProfile& daily = gm->PlayerProfile->DailyRewardProfile;
    if (!daily.CheckShow(gm->config.isDailyRewardView, gm->config.dailyRewardLevelShow)) return false;
    // Offered once a session on a new day; otherwise waiting until claimed.
    return !(daily.isNextDay ? daily.ShowFirstSession : daily.DayClaimed);
}

bool DailyChallengeCanShowNoti() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->PlayerProfile && gm->PlayerProfile->DailyChallengeProfile.CheckCanShowNoti();
}
bool LuckySpinFree() { return false; }
bool LuckyRollFree() { return false; }

}  // namespace Doll::HomeFeatures
