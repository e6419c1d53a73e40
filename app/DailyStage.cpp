/*
 * Overwrites parts of a player profile with fixed values; ScreenStage calls each function just
 * before it opens the panel or ends the run that shows them.
 */
#include "app/DailyStage.h"

#include "model/profile/PlayerProfile.h"

namespace Doll::DailyStage {

void Calendar(PlayerProfile& profile) {
    profile.level = 8;
    DailyRewardProfile& daily = profile.DailyRewardProfile;
    daily.ClaimDayReward = 2;
    daily.DayClaimed = false;
    daily.GetInfoNewWeek();
}

void Challenges(PlayerProfile& profile) {
    using T = ChallengeItemType;
    DailyChallengeProfile& c = profile.DailyChallengeProfile;
    // The four lists are parallel: index 1 is Push, at 6 of 10 and unclaimed.
    c.lstChallengeType = {static_cast<int>(T::CompleteLevel), static_cast<int>(T::Push),
                          static_cast<int>(T::CompleteDalgona)};
    c.lstChallengeTarget = {3, 10, 1};
    c.lstChallengeCollect = {3, 6, 1};
    c.lstChallengeClaimed = {0, 0, 1};
}

void Standing(PlayerProfile& profile) {
    profile.LeaderBoardProfile.rank = 57;
    profile.LeaderBoardProfile.numStar = 40;
}

}  // namespace Doll::DailyStage
