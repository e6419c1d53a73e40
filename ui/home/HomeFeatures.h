#pragma once

namespace Doll::HomeFeatures {

// What the home screen's notification dots read of the meta features behind its buttons. Each feature
// answers here from its own state: the daily reward's dot is on while a day is waiting to be offered or claimed,
// the daily challenge's while a challenge is complete and unclaimed, the lucky spin's while its free spin waits, the
// lucky roll's while its dice are free.
bool DailyRewardWaiting();
bool DailyChallengeCanShowNoti();
bool LuckySpinFree();
bool LuckyRollFree();
// A skin the player does not own is offered at his level and within his gold.
bool SkinAffordable();

}  // namespace Doll::HomeFeatures
