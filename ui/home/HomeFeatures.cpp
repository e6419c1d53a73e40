#include "ui/home/HomeFeatures.h"

#include "game/flow/GameManager.h"
#include "meta/skins/SkinShop.h"
#include "meta/luckyroll/LuckyRoll.h"
#include "meta/luckyroll/LuckyRollController.h"
#include "model/profile/LuckyRollProfile.h"

namespace Doll::HomeFeatures {

bool DailyRewardWaiting() { return false; }
bool DailyChallengeCanShowNoti() { return false; }
bool LuckySpinFree() { return false; }
bool LuckyRollFree() {
    const LuckyRoll* roll = GameLuckyRoll();
    return roll && roll->profile().SpinState == LuckyRollState::Free && roll->DiceAvailable() > 0;
}

bool SkinAffordable() {
    const GameManager* game = GameManager::Instance();
    return game && game->PlayerProfile && SkinShop::AnyAffordable(*game->PlayerProfile, game->skinCollection);
}

}  // namespace Doll::HomeFeatures
