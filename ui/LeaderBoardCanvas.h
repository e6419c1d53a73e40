#pragma once
#include "platform/scene/Component.h"

namespace Doll {

// The star leaderboard shown after a top-ten finish; it continues to the end screen.
class LeaderBoardCanvas : public Platform::Component {
public:
    void SetInfo(bool isWin, int gold, float time, int rank) {
        isShown = true;
        lastGold = gold;
        lastRank = rank;
    }
    bool isShown = false;
    int lastGold = 0;
    int lastRank = 0;
};

}  // namespace Doll
