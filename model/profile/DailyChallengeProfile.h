#pragma once
#include <vector>

#include "model/data/ChallengeItemType.h"

namespace Doll {

class PlayerProfile;

// How far one challenge of the day is, as its row shows it: `shown` of `total` (shown never above total).
struct ChallengeProgress {
    int done = 0;
    int total = 1;
    int shown = 0;
    bool complete() const { return done >= total; }
};

// The day's challenges as saved: four parallel lists, one entry per challenge. A new day (the daily reward's,
// PlayerProfile::CheckNextDay) draws three again from the pool.
class DailyChallengeProfile {
public:
    explicit DailyChallengeProfile(PlayerProfile& owner) : baseProfile(owner) {}

    PlayerProfile& baseProfile;
    std::vector<int> lstChallengeType;     // ChallengeItemType values
    std::vector<int> lstChallengeCollect;  // progress; for GotoLevel the stored level at the draw
    std::vector<int> lstChallengeTarget;   // for GotoLevel the stored level to reach
    std::vector<int> lstChallengeClaimed;  // 1 once the reward was taken

    // Reads the lists; lists that are not three valid challenges are drawn again (logged), as on a new day.
    void Load();
    void Save() const;
    bool Drawn() const { return !lstChallengeType.empty(); }
    void Clear();
    // Three challenges from the shuffled pool (none without one).
    void GetInfoNewDay();
    // A finish or a mini-game won in it counts for every challenge of that type; a count below 0 adds nothing.
    void CollectChallenge(ChallengeItemType type, int num);
    // Some unclaimed challenge is complete.
    bool CheckCanShowNoti() const;

    int Count() const { return static_cast<int>(lstChallengeType.size()); }
    ChallengeItemType Type(int id) const;
    ChallengeProgress Progress(int id) const;
    // The gold challenge `id` pays (the pool's last entry of its type).
    int Reward(int id) const;
    bool Claimed(int id) const;
    // Marks a complete, unclaimed challenge claimed and credits its gold, saved together; the gold paid (0 when
    // there was nothing to claim).
    int Claim(int id);

private:
    bool IsValid() const;
};

}  // namespace Doll
