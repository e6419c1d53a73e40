/*
 * Draws a rounded track and, inside its padding, a fill whose width follows the clamped value.
 */
#include "platform/ui/UiProgressBar.h"

#include <algorithm>

#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRect.h"

namespace Platform {

void UiProgressBar::SetValue(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }

void UiProgressBar::Draw(UiPainter& painter, const UiRect& rect) {
    const glm::vec2 size = rect.layoutSize();
    painter.Rect({0, 0}, size, cornerRadius, backColor);
    const glm::vec2 inner = size - glm::vec2(padding * 2.0f);
    const float width = inner.x * value_;
    if (width <= 0.0f) return;
    const float radius = std::min(std::max(cornerRadius - padding, 0.0f), width * 0.5f);
    // Rectangles are placed by centre: for an inner width of 200 at 0.25, the centre is -75,
    // spanning -100 to -50.
    painter.Rect({(width - inner.x) * 0.5f, 0.0f}, {width, inner.y}, radius, fillColor);
}

}  // namespace Platform
