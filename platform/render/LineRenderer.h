#pragma once
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/GeometryRenderer.h"

namespace Platform {

enum class LineTextureMode { Stretch, Tile };

// A polyline drawn as a camera-facing ribbon (laser beams). Width and colour go from start to end; with Tile
// the texture repeats once per world unit, so scrolling the material offset makes the beam flow.
class LineRenderer : public GeometryRenderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Colors::White;
    Color endColor = Colors::White;
    bool useWorldSpace = true;  // false: points are in the object's local space
    LineTextureMode textureMode = LineTextureMode::Stretch;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (logged).
    void SetPosition(int index, const glm::vec3& p);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::span<const glm::vec3> points);
    void SetWidth(float width) { startWidth = endWidth = width; }

    void BuildGeometry(GeometrySink& sink, const ViewBasis& view) override;
    glm::vec3 SortPoint() const override;

private:
    glm::vec3 WorldPoint(size_t i) const;

    std::vector<glm::vec3> positions_;
};

}  // namespace Platform
