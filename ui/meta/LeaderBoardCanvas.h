#pragma once
#include <array>
#include <memory>
#include <vector>

#include "meta/leaderboard/LeaderBoardVisit.h"
#include "platform/loop/Routine.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class GameObject;
class Transform;
class UiButton;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

// One row of the board on screen.
struct LeaderBoardItem {
    Platform::ObjRef<Platform::GameObject> root;
    Platform::ObjRef<Platform::UiImage> imgFlag, imgRank1, imgStar;
    Platform::ObjRef<Platform::UiLabel> txtName, txtStar, txtRank;
    bool isYou = false;
    int id = 0;  // the rival's number, 0-3

    void Show(const BoardRow& row);
};

// The star board a top-ten win goes to before the win screen: the run's stars fly into the player's row, every
// star step pays gold, the player climbs past the rivals he reaches, and a rewarded video doubles the stars.
class LeaderBoardCanvas : public BaseUI {
public:
    LeaderBoardItem you;
    std::array<LeaderBoardItem, LeaderBoardVisit::kRivals> lstOtherPlayer;
    std::array<Platform::ObjRef<Platform::UiImage>, 3> lstStarCollect;
    Platform::ObjRef<Platform::GameObject> rewardObj;
    Platform::ObjRef<Platform::UiLabel> txtStarTarget, txtRewardGold, txtRankLevel, txtRankLevel1;
    Platform::ObjRef<Platform::UiButton> btnX2, btnContinue;
    int _gold = 0;
    bool _isWin = true;

    static LeaderBoardCanvas* Create(Platform::Transform& parent);

    // Opens the board for a win finishing at `rank` (1-10) with the run's gold for the end screen after it.
    void SetInfo(bool isWin, int gold, float time, int rank);
    // A rewarded video, then the run's stars again.
    void BtnX2Click();
    // On to the win screen.
    void Continue();
    void BtnContinueClick() { Continue(); }

    const LeaderBoardVisit* visit() const { return visit_.get(); }
    // Visits so far, to tell one from the next.
    int visits() const { return visits_; }

    // Seconds the board waits before the stars fly, at the first pass and at the doubled one.
    static constexpr float kFirstWait = 2.0f, kX2Wait = 1.5f;

private:
    // The stars fly into the player's row, then the rows move to the ranks `c` left them at.
    Platform::Routine CollectStarRoutine(StarCollect c, float firstWait, bool offerX2);
    void SetStarCollect(int star);
    void PlaceRows(bool animate);
    void ResetRewardTarget();
    void ShowButton(Platform::UiButton* button, float delay);

    std::unique_ptr<LeaderBoardVisit> visit_;
    Platform::RoutineHandle routine_;
    int visits_ = 0;
};

}  // namespace Doll
