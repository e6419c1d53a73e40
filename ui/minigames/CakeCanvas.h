#pragma once
#include "game/minigames/cookie/CookieScreen.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The cookie game's screen: the countdown at the top, the "wrong" pop-up when the shape breaks and the win
// banner. It is the scene's cookie screen while it exists.
class CakeCanvas : public BaseUI, public CookieScreen {
public:
    Platform::ObjRef<Platform::GameObject> countDown;  // the countdown's pill
    Platform::ObjRef<Platform::UiLabel> txcountdown;
    Platform::ObjRef<Platform::GameObject> win;
    Platform::ObjRef<Platform::GameObject> wrongText;

    static CakeCanvas* Create(Platform::Transform& parent);

    void PlayCountDown(const std::string& count) override;
    void ShowCount(const std::string& count) override;
    void StopCountDown() override;
    void SetActiveWrongPopup(bool value) override;
    void OnWin(bool iswin) override;
    void HideScreen() override { Hide(); }

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Doll
