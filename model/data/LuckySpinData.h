#pragma once
#include <vector>

#include "model/data/RewardTypes.h"
#include "model/data/SkinKinds.h"

namespace Doll {

class ContentReader;

// The video class of a hat prize (2, 3 or 5 videos), 0 for a prize that is no hat.
int HatClassOf(RewardLuckySpinType type);

// One segment of the wheel as designed: gold, or a hat of a video class (the hat named for that class).
struct LuckySpinItemData {
    RewardLuckySpinType type = RewardLuckySpinType::Gold;
    HatType hat2Type = HatType::None, hat3Type = HatType::None, hat5Type = HatType::None;
    int coin = 0;  // gold of a Gold segment
    int rate = 1;  // weight in the draw

    // The hat named for the segment's class; None for gold.
    HatType HatOfClass() const;
};

// What a segment pays once it is replaced for good (its hats all owned).
struct LuckySpinClickRewardInfo {
    RewardLuckySpinType rewardItemType = RewardLuckySpinType::Gold;
    HatType hat2Type = HatType::None, hat3Type = HatType::None, hat5Type = HatType::None;
    int gold = 0;

    // The hat named for the reward's class; None for gold.
    HatType HatOfClass() const;
};

// One segment as the wheel shows it now.
struct LuckySpinItemInfo {
    RewardLuckySpinType itemType = RewardLuckySpinType::None;
    HatType hatType = HatType::None;
    int numberGold = 0;
};

// The wheel as designed (assets/data/lucky_spin.json): segments in wheel order, a segment's index being its
// identity everywhere; the replacement reward of each segment, index-aligned; the free spin's cooldowns.
struct LuckySpinData {
    std::vector<int> nextFreeSpinTimeList;  // seconds after the 1st, 2nd, ... free spin of the day
    std::vector<LuckySpinItemData> itemDataList;
    std::vector<LuckySpinClickRewardInfo> rewardReplaceInfoDict;

    // The cooldown after the spinCount-th free spin of the day: counts below 1 read the first entry; 0 once
    // the list is used up (the free spin then returns at midnight).
    int GetNextFreeSpinCoolDown(int spinCount) const;
    // The longest cooldown of the list.
    int LongestCoolDown() const;

    // A segment list that is empty, a weight that is not positive, a hat segment naming no hat for its class,
    // replacement rewards not one per segment, or cooldowns that are not positive are content faults.
    static LuckySpinData Read(const ContentReader& reader);
};

}  // namespace Doll
