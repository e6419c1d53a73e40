#pragma once
#include <string>
#include <vector>

#include "model/data/LeaderBoardData.h"

namespace Doll {

class PlayerProfile;

// One row of the board: the player's or a rival's.
struct BoardRow {
    std::string name;
    int flag = 0;  // index into the flags
    int star = 0;
    int rank = 1;
    bool shown = true;
};

// What collecting the run's stars did, for the board to animate: the profile has it already.
struct StarCollect {
    int starsBefore = 0, starsAfter = 0;
    int rankBefore = 1, rankAfter = 1;
    int goldPaid = 0;            // goldRwd for every star step reached
    std::vector<int> overtaken;  // rival indices, in list order
};

// Stars a finishing place earns: 3 for first, 2 for places 2 to 5, 1 for 6 to 10, none otherwise.
int StarsForRank(int rank);
// "st", "nd", "rd" or "th" after a finishing place.
const char* OrdinalSuffix(int rank);

// One visit to the star board after a top-ten win: four rivals generated around the player's standing (distinct
// names and flags, above the player with more stars, below with fewer), the run's stars collected once and
// doubled once for a rewarded video.
class LeaderBoardVisit {
public:
    static constexpr int kRivals = 4;

    LeaderBoardVisit(PlayerProfile& profile, const LeaderBoardData& data, const std::vector<std::string>& names,
                     int flagCount, int finishRank);

    int runStars() const { return runStars_; }
    const std::vector<BoardRow>& rivals() const { return rivals_; }
    BoardRow you() const;
    // The next target's star total and its gold.
    int starTarget() const;
    int goldRwd() const { return data_.goldRwd; }
    bool collected() const { return collected_; }
    bool doubled() const { return doubled_; }
    // The gold the star steps of this visit paid, both passes.
    int goldPaid() const { return goldPaid_; }

    // Adds the run's stars to the profile, pays each star step reached, moves the player past every shown rival
    // above with no more stars, and saves; once per visit (later calls change nothing).
    StarCollect Collect();
    // The rewarded video's reward: the run's stars once more, applied and saved at once; once per visit.
    StarCollect CollectAgain();

private:
    StarCollect Apply();

    PlayerProfile& profile_;
    LeaderBoardData data_;
    int runStars_ = 0;
    std::vector<BoardRow> rivals_;
    bool collected_ = false;
    bool doubled_ = false;
    int goldPaid_ = 0;
};

}  // namespace Doll
