#pragma once

namespace Doll::HomeFeatures {

// What the home screen's notification dots read of the meta features behind its buttons. Each feature
// answers here when it joins the game (daily reward, daily challenge, lucky spin, lucky roll); until then
// none has anything waiting, so no dot shows.
bool DailyRewardWaiting();
bool DailyChallengeCanShowNoti();
bool LuckySpinFree();
bool LuckyRollFree();
// A skin the player does not own is offered at his level and within his gold.
bool SkinAffordable();

}  // namespace Doll::HomeFeatures
