#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class GameObject;
class UiLabel;
}  // namespace Platform

namespace Doll {

class HomeCanvas;

// The home screen's SPIN button: shown by the remote switch and the level, its dot on while the free spin
// waits, and the time until it returns under it during the cooldown.
class LuckySpinHome : public Platform::Component {
public:
    Platform::ObjRef<HomeCanvas> home;
    Platform::ObjRef<Platform::GameObject> countDown;
    Platform::ObjRef<Platform::UiLabel> countDownTxt;

    // Adds itself and its countdown to the button.
    static LuckySpinHome* Attach(Platform::GameObject& button, HomeCanvas& home);
    // Shown only when the spin is switched on and the stored level is past LuckySpinShowLevel.
    void SetActive();
    void OnClick();
    void Update() override;

private:
    int shownSeconds_ = -1;
};

}  // namespace Doll
