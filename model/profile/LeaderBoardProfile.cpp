/*
 * Loads and saves the player's stars and rank, and works out star steps in 64 bits so sums near
 * the largest int cannot overflow.
 */
#include "model/profile/LeaderBoardProfile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "model/data/PreferenceKeys.h"
#include "model/profile/SavedValues.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Doll {

using Keys = PreferenceKeys;
constexpr int kMostInt = std::numeric_limits<int>::max();

void LeaderBoardProfile::Load() {
    numStar = SavedValues::ReadClamped(Keys::Lb_Star, 0, 0, kMostInt);
    rank = SavedValues::ReadChecked(Keys::Lb_Rank, rankStart, [](int v) { return v >= 1; });
    rankTarget = SavedValues::ReadInt(Keys::Lb_Rank_Target, 10);
}

void LeaderBoardProfile::Save() const {
    Platform::PlayerPrefs::SetInt(Keys::Lb_Rank, rank);
    Platform::PlayerPrefs::SetInt(Keys::Lb_Star, numStar);
}

// With 4 stars, 7 more and steps of 5, the total is 11 and the result 11/5 - 4/5 = 2. Losing stars
// returns 0, not a negative count.
int LeaderBoardProfile::CollectStar(int star, int starUp) {
    const std::int64_t step = std::max(1, starUp);
    const std::int64_t before = numStar;
    numStar = static_cast<int>(std::clamp<std::int64_t>(before + star, 0, kMostInt));
    return static_cast<int>(std::max<std::int64_t>(0, numStar / step - before / step));
}

int LeaderBoardProfile::GetStarTarget(int starUp) {
    const std::int64_t step = std::max(1, starUp);
    // With 10 stars and steps of 5 this gives 5 + 5 * 2 = 15, so a total exactly on a step aims at
    // the next one.
    starTarget = static_cast<int>(std::min<std::int64_t>(step + step * (numStar / step), kMostInt));
    return starTarget;
}

}  // namespace Doll
