#pragma once
#include <array>

#include "model/data/RewardTypes.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace Doll {

class HammerStageView;

// The bonus stage after some wins: three prizes in a row at a strength tester, the first hit free, the
// second and third each for a rewarded video (asked for by the screen). Each hit swings the hammer, fills the
// gauge one step and wins the next prize: gold first, then a 2- and a 3-video skin (a body before a hat), or
// gold when none is left. A prize is the player's, saved, the moment it is won. The screen hears of each step and prize
// through HammerStepEvent and HammerPrizeEvent.
//
// The level was already advanced and saved when the stage opened, so leaving it in any way goes on to the
// next level and quitting during it cannot win its prizes again.
class SmashingHammerController : public Platform::Component {
public:
    static constexpr int kPrizes = 3;

    HammerStageView* view = nullptr;
    int numSmash = 0;  // hits made, 0..3
    std::array<RewardSmashingHammerType, kPrizes> lstType{};
    std::array<int, kPrizes> lstIdRwd{};  // the gold of a Gold prize, else the skin's index

    // The stage is shown (each time its object is enabled): prizes drawn, nothing hit yet.
    void OnEnable() override;
    void SetOpen();
    void GetLstRwd();
    // One hit, if none is running and a prize is left: false otherwise (the press changes nothing).
    bool Hit();
    bool isHitting() const { return hitting_; }
    // The hammer meets the machine (the swing's impact frame).
    void SmashEvent();
    // To the next level, which was saved when the stage opened; the stage object goes.
    void Close();

private:
    Platform::Routine HitRoutine();
    void GetReward();

    bool hitting_ = false;
    bool smashed_ = false;  // the impact of the current hit was shown
};

}  // namespace Doll
