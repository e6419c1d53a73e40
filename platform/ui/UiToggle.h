#pragma once
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiSelectable.h"

namespace Platform {

// An on/off switch drawn as a rounded track with a knob.
class UiToggle : public UiSelectable {
public:
    UiEvent<bool> onValueChanged;
    Color onColor = Colors::Hex(0x3DDC84);
    Color offColor = Colors::Hex(0x9AA0B4);
    Color knobColor = Colors::White;

    bool isOn() const { return isOn_; }
    // Notifies listeners only when the value changes and `notify` is set.
    void SetIsOn(bool value, bool notify = true);
    // Flips the value as a press does; ignored (false) when not interactable.
    bool Toggle();

    void OnClick() override { Toggle(); }
    void Draw(UiPainter& painter, const UiRect& rect) override;

private:
    bool isOn_ = false;
};

}  // namespace Platform
