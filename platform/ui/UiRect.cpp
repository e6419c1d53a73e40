/*
 * Maps points between an element and the canvas, and builds nested poses from which UiRect answers
 * hit tests.
 */
#include "platform/ui/UiRect.h"

#include <cmath>

namespace Platform {

bool UiPose::Inverse(const glm::vec2& canvas, glm::vec2& local) const {
    const float det = axisX.x * axisY.y - axisY.x * axisX.y;
    // Axes that are collapsed or parallel have no inverse; `local` is then left unwritten.
    if (std::abs(det) < 1e-9f) return false;
    const glm::vec2 d = canvas - origin;
    local = {(d.x * axisY.y - axisY.x * d.y) / det, (axisX.x * d.y - d.x * axisX.y) / det};
    return true;
}

UiPose UiPose::Child(const glm::vec2& centre, float radians, const glm::vec2& scale) const {
    const float c = std::cos(radians), s = std::sin(radians);
    UiPose p;
    p.origin = Apply(centre);
    p.axisX = (axisX * c + axisY * s) * scale.x;
    p.axisY = (axisY * c - axisX * s) * scale.y;
    return p;
}

// The square root of the area scale: axes scaled by 4 and 1 give 2.
float UiPose::uniformScale() const { return std::sqrt(std::abs(axisX.x * axisY.y - axisY.x * axisX.y)); }

bool UiRect::Contains(const glm::vec2& canvasPoint) const {
    glm::vec2 local;
    if (!pose_.Inverse(canvasPoint, local)) return false;
    return std::abs(local.x) <= layoutSize_.x * 0.5f && std::abs(local.y) <= layoutSize_.y * 0.5f;
}

}  // namespace Platform
