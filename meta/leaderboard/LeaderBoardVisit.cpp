/*
 * Builds the rivals around the player's saved standing and then applies the run's stars to that
 * standing. The constructor fixes names, flags, ranks and stars; Collect and CollectAgain each
 * pass once through Apply, which updates the profile and the rivals' ranks together and saves. The
 * second pass therefore starts from the ranks and stars the first one left.
 */
#include "meta/leaderboard/LeaderBoardVisit.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "core/utils/IListExtensions.h"
#include "model/profile/PlayerProfile.h"

namespace Doll {
namespace {

using Tamsort::Core::Runtime::IListExtensions::Shuffle;

// Rival `id`'s rank offset from the player's: the ranks just below the player while he is near the top (so
// the four rows always fill ranks 1 to 5), the four just above otherwise.
int RankOffset(int playerRank, int id) {
    // Player at rank 3: below is 2, so ids 0 to 3 get offsets 2, 1, -1, -2 and ranks 5, 4, 2, 1.
    // At rank 10 below is 0 and the ranks are 9, 8, 7, 6.
    const int below = std::max(0, 5 - playerRank);
    return id < below ? below - id : -(id - below + 1);
}

// `count` distinct entries of `all` other than `avoid` while there are enough; repeats only when there are not.
template <class T>
std::vector<T> Distinct(std::vector<T> all, const T& avoid, int count) {
    Shuffle(all);
    std::vector<T> picked;
    for (const T& v : all)
        if (static_cast<int>(picked.size()) < count && v != avoid &&
            std::find(picked.begin(), picked.end(), v) == picked.end())
            picked.push_back(v);
    // Fills up by cycling through the shuffled list, and here `avoid` no longer counts, so the
    // player's own entry can appear. An empty list stays empty, and the constructor then falls
    // back to a blank name and flag 0.
    for (size_t i = 0; static_cast<int>(picked.size()) < count && !all.empty(); ++i)
        picked.push_back(all[i % all.size()]);
    return picked;
}

}  // namespace

int StarsForRank(int rank) {
    if (rank == 1) return 3;
    if (rank >= 2 && rank <= 5) return 2;
    if (rank >= 6 && rank <= 10) return 1;
    return 0;
}

const char* OrdinalSuffix(int rank) {
    switch (rank) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

LeaderBoardVisit::LeaderBoardVisit(PlayerProfile& profile, const LeaderBoardData& data,
                                   const std::vector<std::string>& names, int flagCount, int finishRank)
    : profile_(profile), data_(data), runStars_(StarsForRank(finishRank)) {
    const LeaderBoardProfile& board = profile_.LeaderBoardProfile;
    // A negative count cast straight to size_t would ask for a huge vector.
    std::vector<int> flags(static_cast<size_t>(std::max(0, flagCount)));
    std::iota(flags.begin(), flags.end(), 0);
    const std::vector<std::string> rivalNames = Distinct(names, profile_.playerName, kRivals);
    const std::vector<int> rivalFlags = Distinct(flags, profile_.playerFlag, kRivals);
    for (int id = 0; id < kRivals; ++id) {
        BoardRow row;
        const auto i = static_cast<size_t>(id);
        row.name = i < rivalNames.size() ? rivalNames[i] : "";
        row.flag = i < rivalFlags.size() ? rivalFlags[i] : 0;
        const int offset = RankOffset(board.rank, id);
        // The same offset is subtracted from the stars, so each place higher means one star more:
        // a player at rank 3 with 10 stars meets rivals with 8, 9, 11 and 12.
        row.rank = board.rank + offset;
        // In 64 bits: a saved total near the top of the range plus a rival's lead must not wrap.
        row.star = static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{board.numStar} - offset, 0, std::numeric_limits<int>::max()));
        row.shown = row.rank >= 1;
        rivals_.push_back(row);
    }
    profile_.LeaderBoardProfile.GetStarTarget(data_.starUp);
}

BoardRow LeaderBoardVisit::you() const {
    const LeaderBoardProfile& board = profile_.LeaderBoardProfile;
    return {profile_.playerName, profile_.playerFlag, board.numStar, board.rank, true};
}

int LeaderBoardVisit::starTarget() const { return profile_.LeaderBoardProfile.starTarget; }

StarCollect LeaderBoardVisit::Collect() {
    if (collected_) return {};
    collected_ = true;
    return Apply();
}

// Refused until Collect has run, so the doubling cannot take the place of the first pass.
StarCollect LeaderBoardVisit::CollectAgain() {
    if (!collected_ || doubled_) return {};
    doubled_ = true;
    return Apply();
}

StarCollect LeaderBoardVisit::Apply() {
    LeaderBoardProfile& board = profile_.LeaderBoardProfile;
    StarCollect c;
    c.starsBefore = board.numStar;
    c.rankBefore = board.rank;
    const int steps = board.CollectStar(runStars_, data_.starUp);
    c.starsAfter = board.numStar;
    c.goldPaid = steps * data_.goldRwd;
    for (int id = 0; id < static_cast<int>(rivals_.size()); ++id) {
        const BoardRow& row = rivals_[static_cast<size_t>(id)];
        // Compared with the player's old rank, which must stay unchanged until the loop ends. A
        // rival passed in the first pass now ranks below the player and is not counted again.
        if (row.shown && row.star <= board.numStar && row.rank < board.rank) c.overtaken.push_back(id);
    }
    // From rank 9 with 10 stars, reaching 12 passes the rivals with 11 and 12: the player takes
    // rank 7 and they move from 8 and 7 to 9 and 8.
    board.rank = std::max(1, board.rank - static_cast<int>(c.overtaken.size()));
    for (int id : c.overtaken) rivals_[static_cast<size_t>(id)].rank += 1;
    c.rankAfter = board.rank;
    board.GetStarTarget(data_.starUp);
    goldPaid_ += c.goldPaid;
    if (c.goldPaid > 0) profile_.ChangedGold(c.goldPaid);
    profile_.SaveData();
    return c;
}

}  // namespace Doll
