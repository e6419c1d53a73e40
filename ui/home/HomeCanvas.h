#pragma once
#include <functional>

#include "platform/loop/Routine.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class GameObject;
class Transform;
class UiLabel;
}  // namespace Platform

namespace Doll {

class AnimationUI;
class BoosterCanvas;

// The screen between runs: the play button, the booster strip, the skin shop and the meta-feature buttons
// with their notification dots, each shown by the player's level, the remote switches and the saved state.
class HomeCanvas : public BaseUI {
public:
    Platform::ObjRef<Doll::BoosterCanvas> BoosterCanvas;
    Platform::ObjRef<AnimationUI> _animationUi;
    Platform::ObjRef<Platform::GameObject> btskin, notiSkin;  // the dot: a skin the player can buy now
    Platform::ObjRef<Platform::GameObject> tutorialskin;  // the hand pointing at the skin button, once
    Platform::ObjRef<Platform::GameObject> btnDailyReward, notiDailyReward;
    Platform::ObjRef<Platform::GameObject> btnDailyChallenge, notiDailyChallenge;
    Platform::ObjRef<Platform::GameObject> btnLuckySpin, notiLuckySpin;
    Platform::ObjRef<Platform::GameObject> btnLuckyRoll, notiLuckyRoll;
    Platform::ObjRef<Platform::GameObject> btnSettings;
    Platform::ObjRef<Platform::UiLabel> txLevel;

    static HomeCanvas* Create(Platform::Transform& parent);

    // Prepares and shows the screen.
    void SetInfo();
    // Refreshes the feature buttons and dots once the screen is fully in.
    void OnInAnimationFinish() override;

    void TapToplay();
    void ShowSkin();
    void DailyRewardOnClick();
    void BtnDailyChallengeClick();
    void LuckySpinOnClick();
    void LuckyRollOnClick();
    void SettingsOnClick();

    void DailyRewardSetActive();
    void DailyChallengeSetActive();
    void LuckySpinSetActive();
    void LuckyRollSetActive();
    void CheckShowDailyReward();
    void ShowNotiDailyReward(bool isShow);
    void ShowNotiChallenge();
    // 0 turns the dot off, 1 on; other ids change nothing.
    void ShowNotiLuckySpin(int id);
    void ShowNotiLuckyRoll(int id);
    void OnLuckySpinCooldownFinish() { ShowNotiLuckySpin(1); }
    void OnLuckyRollCooldownFinish() { ShowNotiLuckyRoll(1); }

    // Seconds of each half of a feature button's press feedback.
    static constexpr float kPressHalf = 0.1f;

private:
    Platform::Routine COStartGame();
    // Grows the button a little and back, then runs the action; one action at a time.
    void PressThen(Platform::GameObject* button, std::function<void()> action);

    bool pressing_ = false;
};

}  // namespace Doll
