/*
 * Connects a screen to the panel on its object. Awake finds the panel, keeps a reference and
 * routes its four animation events to the virtual hooks; Show, Hide and IsVisible then work
 * through that reference. A subclass that overrides Awake has to call this one.
 */
#include "ui/framework/BaseUI.h"

#include "platform/ui/UiPanel.h"
#include "platform/util/Log.h"

namespace Doll {

void BaseUI::Awake() {
    Platform::UiPanel* panel = GetComponent<Platform::UiPanel>();
    uiElement = panel;
    if (!panel) {
        Platform::Log::Error("Screen '" + name() + "' has no panel to show and hide");
        return;
    }
    // The panel lives on this object, so it never calls a screen that is gone.
    panel->onInAnimationStart.AddListener([this] { OnInAnimationStart(); });
    panel->onInAnimationFinish.AddListener([this] { OnInAnimationFinish(); });
    panel->onOutAnimationStart.AddListener([this] { OnOutAnimationStart(); });
    panel->onOutAnimationFinish.AddListener([this] { OnOutAnimationFinish(); });
}

void BaseUI::Show() {
    if (Platform::UiPanel* panel = uiElement.Get()) panel->Show();
}

void BaseUI::Hide() {
    if (Platform::UiPanel* panel = uiElement.Get()) panel->Hide();
}

Platform::UiPanel* BaseUI::UiElement() const { return uiElement.Get(); }

bool BaseUI::IsVisible() const {
    const Platform::UiPanel* panel = uiElement.Get();
    return panel && panel->IsVisible();
}

// A Hide during the wait does not cancel the pending Show, which runs once the time is up.
Platform::Routine BaseUI::WaitToShow(float waitTime) {
    co_await Platform::WaitForSeconds{waitTime};
    Show();
}

}  // namespace Doll
