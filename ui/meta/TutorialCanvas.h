#pragma once
#include <array>
#include <string>

#include "model/data/TutorType.h"
#include "platform/loop/Routine.h"
#include "platform/render/Color.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The one-line hint at the top of the screen the first time the player meets a situation.
class TutorialCanvas : public BaseUI {
public:
    Platform::ObjRef<Platform::UiLabel> text;
    std::string moveTutorText = "Drag anywhere to run!";
    std::string dollInTutorText = "The doll is looking: stand still!";
    std::string dollOutTutorText = "Green light: run now!";
    std::string glassTutorText = "Hop across: some glass breaks!";
    std::string bakeInTutorText = "Run through a door to play Dalgona";
    std::string bakePlayTutorText = "Trace the shape to cut the cookie";
    std::string gateInTutorText = "Pass a gate to play marbles";
    std::string pushTutorText = "Run into rivals to push them!";
    std::array<Platform::Color, 8> colorTexts;  // by TutorType

    static TutorialCanvas* Create(Platform::Transform& parent);

    // Shows the hint of `type`; None shows nothing.
    void SetInfo(TutorType type);
    // Hides the hint after `time` seconds of game time (0: on the next frame).
    void OnTutorComplete(float time);
    // The Doll_Out hint, 4 s from now, for 3 s.
    void WaitOpenDollOutTutor();

    // The hint now on screen, None when none is.
    TutorType shownType() const { return IsVisible() ? shown_ : TutorType::None; }

private:
    const std::string& HintOf(TutorType type) const;
    Platform::Routine HideAfter(float time);
    Platform::Routine DollOutLater();

    TutorType shown_ = TutorType::None;
    Platform::RoutineHandle hiding_;
};

}  // namespace Doll
