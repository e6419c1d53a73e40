#pragma once

namespace Doll {

// The player's place on the star leaderboard.
class LeaderBoardProfile {
public:
    // The rank before any visit to the board, unless the board's data says otherwise.
    static constexpr int kRankStart = 100;

    explicit LeaderBoardProfile(int rankStart = kRankStart) : rankStart(rankStart), rank(rankStart) {}

    int rankStart;
    int numStar = 0;
    int rank;             // 1 is first
    int rankTarget = 10;  // read, never written
    int starTarget = 0;   // the next star total that pays, set by GetStarTarget

    // A star count below 0 reads 0; a rank below 1 reads the starting rank (logged).
    void Load();
    void Save() const;
    // Adds stars, the total staying within 0 and the largest int; the number of star steps of `starUp` (at least
    // 1) the total reached, each paying once: two steps crossed at once pay twice.
    int CollectStar(int star, int starUp = 1);
    // The next multiple of `starUp` strictly above the star total.
    int GetStarTarget(int starUp);
};

}  // namespace Doll
