/*
 * Records where the object has been and draws the path as a ribbon of quads turned towards the
 * viewer. LateUpdate() expires and adds points and stores the time in now_; BuildGeometry() reads
 * both, so ages are measured at the last LateUpdate().
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"

namespace Platform {

void TrailRenderer::LateUpdate() {
    now_ = Time::timeAsDouble();
    // Points are stored oldest first, so everything before the first young enough one has expired.
    const auto expired = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now_ - p.born <= time; });
    points_.erase(points_.begin(), expired);
    if (!emitting) return;
    const glm::vec3 here = transform().position();
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now_});
}

void TrailRenderer::BuildGeometry(GeometrySink& sink, const ViewBasis& view) {
    if (points_.empty()) return;
    // The head follows the object between dropped points.
    const glm::vec3 head = emitting ? transform().position() : points_.back().position;
    // The extra index is the head, with age 0: three stored points give n = 4 and up to three
    // quads.
    const size_t n = points_.size() + 1;
    auto pointAt = [&](size_t i) { return i + 1 < n ? points_[i].position : head; };
    auto ageAt = [&](size_t i) {
        const double age = i + 1 < n ? now_ - points_[i].born : 0.0;
        // With time = 0.5, a point 0.25 s old gets 0.5, and widths 0.3 to 0 then mix to 0.15.
        return time > 0.0f ? std::clamp(static_cast<float>(age / time), 0.0f, 1.0f) : 1.0f;
    };
    for (size_t i = 1; i < n; ++i) {
        const glm::vec3 a = pointAt(i - 1), b = pointAt(i);
        if (glm::distance(a, b) < 1e-6f) continue;
        // The cross product is square to both the segment and the line of sight. It vanishes when
        // the segment points at the viewer, hence the fallback to view.right.
        glm::vec3 side = glm::cross(b - a, a - view.position);
        const float len = glm::length(side);
        side = len > 1e-6f ? side / len : view.right;
        const float ageA = ageAt(i - 1), ageB = ageAt(i);
        const glm::vec3 sa = side * (glm::mix(startWidth, endWidth, ageA) * 0.5f);
        const glm::vec3 sb = side * (glm::mix(startWidth, endWidth, ageB) * 0.5f);
        sink.Quad({a - sa, {ageA, 0}}, {a + sa, {ageA, 1}}, {b + sb, {ageB, 1}}, {b - sb, {ageB, 0}},
                  Colors::ToRgba8(glm::mix(startColor, endColor, ageA)),
                  Colors::ToRgba8(glm::mix(startColor, endColor, ageB)));
    }
}

}  // namespace Platform
