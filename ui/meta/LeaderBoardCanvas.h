#pragma once
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The screen a top-ten finish goes to before the end screen. The star leaderboard itself joins the game
// later; this one shows the finish and continues to the win screen with the run's gold.
class LeaderBoardCanvas : public BaseUI {
public:
    Platform::ObjRef<Platform::UiLabel> txRank;
    int gold = 0;

    static LeaderBoardCanvas* Create(Platform::Transform& parent);

    void SetInfo(bool isWin, int gold, float time, int rank);
    // The continue button: the end screen follows a second later.
    void Continue();
};

}  // namespace Doll
