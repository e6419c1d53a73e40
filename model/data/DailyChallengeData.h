#pragma once
#include <string>
#include <vector>

#include "model/data/ChallengeItemType.h"

namespace Doll {

class ContentReader;

// One challenge as designed: the step it counts, its target (for GotoLevel the levels to advance), its gold.
struct DailyChallengeInfo {
    ChallengeItemType challengeItemType = ChallengeItemType::None;
    int num = 0;
    int gold = 0;
};

// The pool the day's challenges are drawn from (assets/data/daily_challenge.json).
struct DailyChallengeData {
    static constexpr int kPerDay = 3;
    std::vector<DailyChallengeInfo> dailyChallengeInfos;

    // The last entry of that type; an empty one (gold 0) when the pool has none.
    DailyChallengeInfo GetDataChallenge(ChallengeItemType type) const;

    // Refuses a pool of fewer than three, a type that is no step, a target below 1 or negative gold.
    static DailyChallengeData Read(const ContentReader& reader);
};

// The row text of a challenge with its target in place ("Complete 3 level"); empty for None.
std::string ChallengeText(ChallengeItemType type, int target);

}  // namespace Doll
