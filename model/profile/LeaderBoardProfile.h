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

    // A star count below 0 reads 0; a rank below 1 reads the starting rank (logged).
    void Load();
    void Save() const;
    // Adds stars, the total staying within 0 and the largest int.
    void CollectStar(int star);
};

}  // namespace Doll
