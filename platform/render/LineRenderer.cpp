/*
 * Stores a list of points and turns it into a ribbon, one quad per segment, each turned to face
 * the viewer. BuildGeometry goes over the points twice: once to measure the whole line, once to
 * emit quads whose width, colour and texture position depend on the distance covered so far. Both
 * it and SortPoint read points through WorldPoint, so local and world space lines share the same
 * code.
 */
#include "platform/render/LineRenderer.h"

#include <glm/geometric.hpp>

#include "platform/scene/GameObject.h"
#include "platform/util/Log.h"

namespace Platform {

// A negative count becomes 0, as the cast to size_t would otherwise wrap to a huge size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<size_t>(count)); }

void LineRenderer::SetPosition(int index, const glm::vec3& p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index " + std::to_string(index) + " out of bounds");
        return;
    }
    positions_[static_cast<size_t>(index)] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is not logged here and reads as the origin.
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const glm::vec3> points) { positions_.assign(points.begin(), points.end()); }

glm::vec3 LineRenderer::WorldPoint(size_t i) const {
    return useWorldSpace ? positions_[i] : transform().TransformPoint(positions_[i]);
}

glm::vec3 LineRenderer::SortPoint() const {
    if (positions_.empty()) return transform().position();
    // The midpoint of the two ends; for a single point both are the same one, so it gives that
    // point.
    return (WorldPoint(0) + WorldPoint(positions_.size() - 1)) * 0.5f;
}

void LineRenderer::BuildGeometry(GeometrySink& sink, const ViewBasis& view) {
    if (positions_.size() < 2) return;
    float total = 0.0f;
    for (size_t i = 1; i < positions_.size(); ++i) total += glm::distance(WorldPoint(i - 1), WorldPoint(i));
    // A line whose points all coincide has no length to divide by below.
    if (total <= 0.0f) return;
    float walked = 0.0f;
    for (size_t i = 1; i < positions_.size(); ++i) {
        const glm::vec3 a = WorldPoint(i - 1), b = WorldPoint(i);
        const float length = glm::distance(a, b);
        if (length <= 1e-6f) continue;
        // Fractions go by distance, not point count: segments of length 1 and 3 cover 0 to 0.25
        // and 0.25 to 1.
        const float t0 = walked / total, t1 = (walked + length) / total;
        // Perpendicular to both the segment and the line of sight, so the ribbon shows its full
        // width. Seen end-on the cross product vanishes, and the view's right axis stands in.
        glm::vec3 side = glm::cross(b - a, a - view.position);
        const float sideLength = glm::length(side);
        side = sideLength > 1e-6f ? side / sideLength : view.right;
        const glm::vec3 s0 = side * (glm::mix(startWidth, endWidth, t0) * 0.5f);
        const glm::vec3 s1 = side * (glm::mix(startWidth, endWidth, t1) * 0.5f);
        // For that second segment, Tile gives u from 1 to 4 in world units, while Stretch gives
        // 0.25 to 1.
        const float u0 = textureMode == LineTextureMode::Tile ? walked : t0;
        const float u1 = textureMode == LineTextureMode::Tile ? walked + length : t1;
        sink.Quad({a - s0, {u0, 0}}, {a + s0, {u0, 1}}, {b + s1, {u1, 1}}, {b - s1, {u1, 0}},
                  Colors::ToRgba8(glm::mix(startColor, endColor, t0)), Colors::ToRgba8(glm::mix(startColor, endColor, t1)));
        walked += length;
    }
}

}  // namespace Platform
