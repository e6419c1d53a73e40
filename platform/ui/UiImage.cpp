/*
 * Draws back to front: shadow, then picture or filled shape, then outline, all using the same
 * filled part of the rectangle.
 */
#include "platform/ui/UiImage.h"

#include <algorithm>

#include "platform/ui/UiPainter.h"

namespace Platform {

void UiImage::Draw(UiPainter& painter, const UiRect& rect) {
    const glm::vec2 full = rect.layoutSize();
    const float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    const glm::vec2 size{full.x * fill, full.y};
    // Shifting the centre keeps the left edge fixed: 400 wide at fill 0.25 gives size 100 and
    // centre -150, spanning -200 to -100.
    const glm::vec2 centre{(size.x - full.x) * 0.5f, 0.0f};
    const float radius = shape == UiShape::Circle ? std::min(size.x, size.y) * 0.5f : cornerRadius;
    if (shadowOffset != glm::vec2(0.0f)) painter.Rect(centre + shadowOffset, size, radius, shadowColor);
    if (texture) {
        // Cutting the texture by the same fraction crops the picture instead of squeezing it.
        const glm::vec2 uvEnd{uvMin.x + (uvMax.x - uvMin.x) * fill, uvMax.y};
        painter.Image(texture.get(), centre, size, uvMin, uvEnd, color);
    } else {
        painter.Rect(centre, size, radius, color);
    }
    if (outlineWidth > 0.0f) painter.RectOutline(centre, size, radius, outlineColor, outlineWidth);
}

}  // namespace Platform
