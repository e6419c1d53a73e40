#pragma once
#include "platform/ui/UiGraphic.h"

namespace Platform {

// A UI element that reacts to presses. It takes input only while it is interactable, active, and every
// panel above it is showing or shown: a panel on its way out ignores presses, so its buttons cannot fire
// twice during their own hide.
class UiSelectable : public UiGraphic {
public:
    bool interactable = true;

    bool IsInteractable() const;
    bool pressed() const { return pressed_; }

    // The UI system's pointer calls. A click is a press and release over the element.
    virtual void OnPointerDown() { pressed_ = true; }
    virtual void OnPointerUp() { pressed_ = false; }
    virtual void OnClick() {}

    // How the element's own graphics look now: darker while pressed, greyed when not interactable.
    Color StateTint() const;
    virtual float visualScale() const { return 1.0f; }

private:
    bool pressed_ = false;
};

}  // namespace Platform
