#pragma once
#include <string>

#include "model/data/LuckySpinData.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class GameObject;
class Transform;
class UiButton;
class UiLabel;
}  // namespace Platform

namespace Doll {

class LuckySpin;
class LuckySpinWheel;

// The lucky spin's screen: the wheel, the free spin or, during its cooldown, a spin for a rewarded video,
// the time until the free spin returns, and the prize pop-up once the wheel stops on the segment the rules
// chose. The buttons are dead while the wheel turns or a video is asked for.
class LuckySpinUIPanel : public BaseUI {
public:
    Platform::ObjRef<LuckySpinWheel> luckyWheel;
    Platform::ObjRef<Platform::UiLabel> nextFreeCountDownTxt;
    Platform::ObjRef<Platform::GameObject> coolDownGo;
    Platform::ObjRef<Platform::UiButton> spinButFree, spinButVideo, backBut;
    Platform::ObjRef<Platform::GameObject> glowTrans, lightTrans;
    int location = 0;  // where it was opened from; 0 the home screen
    int result = -1;   // the segment of the spin in progress
    bool IsSpinRunning = false;

    static LuckySpinUIPanel* Create(Platform::Transform& parent);

    void SetOpen(int locate);
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;
    void OnOutAnimationFinish() override;

    void OnSpinFreeClick();
    void OnSpinVideoClick();
    void BtnClose();
    // Redraws the segments from the rules (after a prize is claimed, or a segment is replaced for good).
    void SetWheel();

    // "hh:mm:ss" of a count of seconds, whole days dropped.
    static std::string TimeFormat(int second);

    void Start() override;
    void OnDestroy() override;

private:
    void StartSpin(bool isVideoSpin);
    void OnSpinFinished(int _result);
    void ClaimReward(const LuckySpinItemInfo& rewardInfo);
    void SetView();
    void SetButtonsLive(bool live);
    void OnCoolDownUpdate(int _current);
    void OnRewardCompleted();
    void OnRewardSkiped();
    static LuckySpin* Rules();

    bool videoAsked_ = false;
    int updateToken_ = 0;
    int finishedToken_ = 0;
};

}  // namespace Doll
