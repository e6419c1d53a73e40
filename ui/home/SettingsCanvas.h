#pragma once
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiToggle;
}  // namespace Platform

namespace Doll {

// The settings panel the home screen's gear opens: sound effects, music and vibration on or off. A switch
// takes effect at once and is saved at once.
class SettingsCanvas : public BaseUI {
public:
    Platform::ObjRef<Platform::UiToggle> soundToggle, musicToggle, vibrationToggle;

    static SettingsCanvas* Create(Platform::Transform& parent);

    // Hides the home screen and shows this one with the saved switches.
    void Open();
    // Back to the home screen.
    void BtnClose();

    void SetSoundOn(bool isOn);
    void SetMusicOn(bool isOn);
    void SetVibrationOn(bool isOn);

private:
    static void SaveNow();
};

}  // namespace Doll
