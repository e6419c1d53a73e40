#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/GeometryRenderer.h"

namespace Platform {

// A ribbon left behind by its moving object: points are dropped as the object travels and fade out after
// `time` seconds of game time.
class TrailRenderer : public GeometryRenderer {
public:
    float time = 0.5f;
    float startWidth = 0.3f;  // at the object
    float endWidth = 0.0f;    // at the oldest point
    Color startColor = Colors::White;
    Color endColor = Colors::Clear;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    // Forgets every point (a pooled object reused elsewhere starts without a streak back to its old place).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }

    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void BuildGeometry(GeometrySink& sink, const ViewBasis& view) override;

private:
    struct Point {
        glm::vec3 position;
        double born;
    };
    std::vector<Point> points_;  // oldest first
    double now_ = 0.0;
};

}  // namespace Platform
