#pragma once
#include <vector>

namespace Doll {

class PlayerProfile;

// The day's challenges as saved: four parallel lists, one entry per challenge. Empty lists mean the day's
// challenges are still to be drawn: a new day (the daily reward's, PlayerProfile::CheckNextDay) empties them.
class DailyChallengeProfile {
public:
    explicit DailyChallengeProfile(PlayerProfile& owner) : baseProfile(owner) {}

    PlayerProfile& baseProfile;
    std::vector<int> lstChallengeType;     // ChallengeItemType values
    std::vector<int> lstChallengeCollect;  // progress
    std::vector<int> lstChallengeTarget;
    std::vector<int> lstChallengeClaimed;  // 1 once the reward was taken

    // Reads the lists; lists of unequal length, or a new day, leave all four empty (logged when unequal).
    void Load();
    void Save() const;
    bool Drawn() const { return !lstChallengeType.empty(); }
    void Clear();
};

}  // namespace Doll
