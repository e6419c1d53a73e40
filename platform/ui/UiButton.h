#pragma once
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiSelectable.h"

namespace Platform {

// A pressable element: it shrinks a little and darkens while held, and fires onClick on release over it.
class UiButton : public UiSelectable {
public:
    UiEvent<> onClick;
    float pressedScale = 0.92f;

    // A click as the pointer makes it: ignored (false) when the button is not interactable.
    bool Click();

    void OnClick() override { Click(); }
    float visualScale() const override { return pressed() ? pressedScale : 1.0f; }
};

}  // namespace Platform
