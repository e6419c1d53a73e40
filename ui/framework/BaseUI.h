#pragma once
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class UiPanel;
}

namespace Doll {

// The base of every screen: one show/hide contract over the panel on the same object, whose in and out
// animations call the four hooks as they start and finish.
class BaseUI : public Platform::Component {
public:
    // With the in-animation.
    void Show();
    // With the out-animation; CloseUIElement is the same.
    void Hide();
    void CloseUIElement() { Hide(); }
    bool IsVisible() const;
    // Shows after `waitTime` seconds of game time.
    Platform::Routine WaitToShow(float waitTime);
    Platform::UiPanel* UiElement() const;

    virtual void OnInAnimationStart() {}
    virtual void OnInAnimationFinish() {}
    virtual void OnOutAnimationStart() {}
    virtual void OnOutAnimationFinish() {}

    // Finds the panel of its object and wires the hooks to it.
    void Awake() override;

protected:
    Platform::ObjRef<Platform::UiPanel> uiElement;
};

}  // namespace Doll
