#pragma once
#include <array>

#include "game/flow/ViewEvents.h"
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

class SmashingHammerController;

// One prize of the stage: its picture on a card, the gold amount under a gold prize, a check once won.
class RewardItemHammer : public Platform::Component {
public:
    Platform::ObjRef<Platform::UiImage> imgBg;
    Platform::ObjRef<Platform::UiImage> imgReward;
    Platform::ObjRef<Platform::UiLabel> txtCount;
    Platform::ObjRef<Platform::GameObject> won;

    void Init(RewardSmashingHammerType type, int id);
};

// The smashing-hammer stage's screen: the three prizes, the hit button (free, then for a video) and continue.
// A press while a hit runs or a video is asked for does nothing, so hits never overlap.
class SmashingHammerCanvas : public BaseUI {
public:
    Platform::ObjRef<Platform::UiButton> btnSmash;
    Platform::ObjRef<Platform::UiLabel> txtBtnSmash;
    Platform::ObjRef<Platform::GameObject> iconVideo;
    Platform::ObjRef<Platform::GameObject> btnContinue;
    std::array<Platform::ObjRef<RewardItemHammer>, 3> lstRwd;

    static SmashingHammerCanvas* Create(Platform::Transform& parent);

    // Shows the stage and its screen (the stage draws its prizes as it opens).
    void SetOpen();
    void SetBtnSmash(int numSmash);
    void BtnSmashOnClick();
    void BtnContinueClick();
    bool videoAsked() const { return videoAsked_; }

    void Awake() override;
    void OnDestroy() override;

private:
    // The game controller's stage.
    static SmashingHammerController* Stage();
    void Hit();
    void OnStep(const HammerStepEvent& e);
    void OnPrize(const HammerPrizeEvent& e);

    bool videoAsked_ = false;
};

}  // namespace Doll
