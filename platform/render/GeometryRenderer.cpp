/*
 * Appends quads to the vertex and index arrays shared by the frame's geometry. Billboard works out
 * four corners from the view's axes and hands them to Quad, which does the appending.
 */
#include "platform/render/GeometryRenderer.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace Platform {

void GeometrySink::Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, uint32_t colorAB,
                        uint32_t colorCD) {
    // Indices count from the start of the shared array, so the base must be read before the
    // pushes. With 4 vertices present, the quad's indices are 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({a.position, a.uv, colorAB});
    vertices.push_back({b.position, b.uv, colorAB});
    vertices.push_back({c.position, c.uv, colorCD});
    vertices.push_back({d.position, d.uv, colorCD});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
}

void GeometrySink::Billboard(const glm::vec3& centre, float size, const ViewBasis& view, uint32_t color,
                             float rotation) {
    const float h = size * 0.5f;
    glm::vec3 r = view.right * h, u = view.up * h;
    if (rotation != 0.0f) {
        const float c = std::cos(rotation), s = std::sin(rotation);
        // Both new axes need the old r, so it is replaced last. The angle is in radians, and a
        // positive one turns right towards up.
        const glm::vec3 r2 = r * c + u * s;
        u = u * c - r * s;
        r = r2;
    }
    Quad({centre - r - u, {0, 0}}, {centre + r - u, {1, 0}}, {centre + r + u, {1, 1}}, {centre - r + u, {0, 1}}, color,
         color);
}

glm::vec3 GeometryRenderer::SortPoint() const { return transform().position(); }

}  // namespace Platform
