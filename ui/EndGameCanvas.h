#pragma once
#include "platform/scene/Component.h"

namespace Doll {

// The end-of-run screen: win panel or lose panel.
class EndGameCanvas : public Platform::Component {
public:
    void SetInfor(bool isWin, int gold, int rank) {
        isShown = true;
        lastWin = isWin;
        lastGold = gold;
        lastRank = rank;
    }
    bool isShown = false;
    bool lastWin = false;
    int lastGold = 0;
    int lastRank = 0;
};

}  // namespace Doll
