#include "ui/home/HomeFeatures.h"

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

}  // namespace Doll::HomeFeatures
