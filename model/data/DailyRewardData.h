#pragma once
#include <vector>

#include "model/data/SkinKinds.h"

namespace Doll {

class ContentReader;

// One day of the daily-reward week as designed: gold, or a hat or body of a video class (drawn among the
// skins the player does not own), with the gold paid instead when no skin of that class is left.
struct DailyRewardInfo {
    Doll::RewardItemType RewardItemType = Doll::RewardItemType::Gold;  // Gold, Hat or Body
    int gold = 0;
    int numRwdHat = 0;
    int numRwdBody = 0;
    int goldReplace = 0;
};

// The seven days of the week, in order (assets/data/daily_reward.json).
struct DailyRewardData {
    static constexpr int kDays = 7;
    std::vector<DailyRewardInfo> DailyRewardInfos;

    static DailyRewardData Read(const ContentReader& reader);
};

}  // namespace Doll
