#pragma once

namespace Doll::HomeFeatures {

// What the home screen's notification dots read of the meta features behind its buttons. Each feature
// answers here when it joins the game (lucky spin, lucky roll); until then it has nothing waiting, so no dot
// shows. The daily reward's dot is on while a day is waiting to be offered or claimed, the daily challenge's
// while a challenge is complete and unclaimed.
bool DailyRewardWaiting();
bool DailyChallengeCanShowNoti();
bool LuckySpinFree();
bool LuckyRollFree();

}  // namespace Doll::HomeFeatures
