/*
 * Holds the switch state and draws it; a press goes through Toggle into SetIsOn, which stores
 * before it notifies.
 */
#include "platform/ui/UiToggle.h"

#include <algorithm>

#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRect.h"

namespace Platform {

void UiToggle::SetIsOn(bool value, bool notify) {
    if (isOn_ == value) return;
    isOn_ = value;
    if (notify) onValueChanged.Invoke(isOn_);
}

bool UiToggle::Toggle() {
    if (!IsInteractable()) return false;
    SetIsOn(!isOn_);
    return true;
}

void UiToggle::Draw(UiPainter& painter, const UiRect& rect) {
    const glm::vec2 size = rect.layoutSize();
    const float radius = size.y * 0.5f;
    painter.Rect({0, 0}, size, radius, isOn_ ? onColor : offColor);
    const float knob = radius * 0.8f;
    // A 120x60 track has radius 30 and puts the knob at x = 30 or -30; a track narrower than its
    // height keeps it centred.
    const float x = (isOn_ ? 1.0f : -1.0f) * std::max(0.0f, size.x * 0.5f - radius);
    painter.Circle({x, 0}, knob, knobColor);
}

}  // namespace Platform
