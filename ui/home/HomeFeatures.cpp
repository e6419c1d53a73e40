/*
 * Works out whether each home-screen dot should be on, reading live state at every call and
 * keeping none here. A missing manager, profile or rules object where one is checked for gives
 * false, so the dot stays off.
 */
#include "ui/home/HomeFeatures.h"

#include "game/flow/GameManager.h"
#include "meta/skins/SkinShop.h"
#include "meta/luckyroll/LuckyRoll.h"
#include "meta/luckyroll/LuckyRollController.h"
#include "model/profile/LuckyRollProfile.h"
#include "meta/luckyspin/LuckySpin.h"

namespace Doll::HomeFeatures {

// With isNextDay true and ShowFirstSession already true the answer is false; with isNextDay false
// and DayClaimed false it is true.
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
bool LuckySpinFree() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->luckySpin && gm->luckySpin->FreeSpinReady();
}
// Both conditions must hold: a Free state with zero dice still gives false.
bool LuckyRollFree() {
    const LuckyRoll* roll = GameLuckyRoll();
    return roll && roll->profile().SpinState == LuckyRollState::Free && roll->DiceAvailable() > 0;
}

bool SkinAffordable() {
    const GameManager* game = GameManager::Instance();
    return game && game->PlayerProfile && SkinShop::AnyAffordable(*game->PlayerProfile, game->skinCollection);
}

}  // namespace Doll::HomeFeatures
