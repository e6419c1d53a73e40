#pragma once

namespace Doll {

class ContentReader;

// The star leaderboard as designed (assets/data/leader_board.json).
struct LeaderBoardData {
    int goldRwd = 300;    // paid each time the star total reaches the next step
    int starUp = 10;      // the star step between targets
    int rankStart = 100;  // the player's rank before any visit

    // Refuses a star step below 1, negative gold and a starting rank below 1.
    static LeaderBoardData Read(const ContentReader& reader);
};

}  // namespace Doll
