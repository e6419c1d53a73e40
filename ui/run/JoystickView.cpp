/*
 * Paints the joystick from the state the input object reports at that moment, keeping none of its
 * own. Screen positions are turned into canvas units first, then the ring and the knob are painted
 * over each other.
 */
#include "ui/run/JoystickView.h"

#include "platform/input/Joystick.h"
#include "platform/loop/Engine.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace Doll {

void JoystickView::Draw(Platform::UiPainter& painter, const Platform::UiRect&) {
    const Platform::Joystick* stick = joystick.Get();
    Platform::UiSystem* ui = Platform::Engine::FindCurrent<Platform::UiSystem>();
    if (!stick || !ui || !stick->isEnabled()) return;
    const Platform::Joystick::Visual v = stick->visual();
    if (!v.visible) return;
    // The element covers the canvas from its centre, so its units are canvas units.
    const glm::vec2 centre = ui->ScreenToCanvas(v.centre);
    // The offset is added before converting, because ScreenToCanvas takes a point; the radius is a
    // length, so it is only divided by the scale.
    const glm::vec2 knob = ui->ScreenToCanvas(v.centre + v.knobOffset);
    const float radius = v.radius / ui->scale();
    painter.Circle(centre, radius, {1.0f, 1.0f, 1.0f, 0.18f});
    painter.RectOutline(centre, {radius * 2.0f, radius * 2.0f}, radius, {1.0f, 1.0f, 1.0f, 0.7f}, 8.0f);
    // The shadow goes first so that the knob covers it.
    painter.Circle(knob + glm::vec2(0.0f, -8.0f), radius * 0.42f, {0.0f, 0.0f, 0.0f, 0.25f});
    painter.Circle(knob, radius * 0.42f, {1.0f, 1.0f, 1.0f, 0.95f});
}

}  // namespace Doll
