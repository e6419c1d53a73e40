#pragma once
#include <string>

#include "platform/prefs/PrefsFault.h"
#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The banner that tells the player his progress cannot be saved now, and why, over every screen for a few
// seconds of real time (so also while the game is paused). It lets taps through to the screen under it.
class SaveNotice : public BaseUI {
public:
    static constexpr const char* kTitle = "PROGRESS CAN'T BE SAVED NOW";
    static constexpr float kShowSeconds = 6.0f;

    static SaveNotice* Create(Platform::Transform& parent);

    // Shows the banner with the reason for `fault`.
    void SetInfo(Platform::PrefsFault fault);
    void Update() override;

    // The reason line shown for a fault: "The disk is full."
    static std::string Reason(Platform::PrefsFault fault);

    Platform::ObjRef<Platform::UiLabel> reason;

private:
    float timer_ = 0.0f;
};

}  // namespace Doll
