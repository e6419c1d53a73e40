#pragma once

namespace Doll::HomeFeatures {

// What the home screen's notification dots read of the meta features behind its buttons. Each feature
// answers here when it joins the game (daily reward, daily challenge, lucky roll); until then it has nothing
// waiting, so no dot shows. The lucky spin's dot shows while its free spin waits.
bool DailyRewardWaiting();
bool DailyChallengeCanShowNoti();
bool LuckySpinFree();
bool LuckyRollFree();
// A skin the player does not own is offered at his level and within his gold.
bool SkinAffordable();

}  // namespace Doll::HomeFeatures
