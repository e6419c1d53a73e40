#include "ui/home/HomeFeatures.h"

namespace Doll::HomeFeatures {

bool DailyRewardWaiting() { return false; }
bool DailyChallengeCanShowNoti() { return false; }
bool LuckySpinFree() { return false; }
bool LuckyRollFree() { return false; }

}  // namespace Doll::HomeFeatures
