/*
 * Draws a sprite as one quad centred on its object, using half-extents along a right and an up
 * vector taken from either the camera or the object.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/scene/GameObject.h"

namespace Platform {

void SpriteRenderer::BuildGeometry(GeometrySink& sink, const ViewBasis& view) {
    const Transform& t = transform();
    const glm::vec3 scale = t.lossyScale();
    const glm::vec3 centre = t.position();
    const glm::vec3 right = (billboard ? view.right : t.right()) * (size.x * scale.x * 0.5f);
    const glm::vec3 up = (billboard ? view.up : t.up()) * (size.y * scale.y * 0.5f);
    // Flipping swaps only the u coordinates (0 and 1 become 1 and 0), so the corners keep their
    // order.
    const float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    const uint32_t c = Colors::ToRgba8(color);
    sink.Quad({centre - right - up, {u0, 0}}, {centre + right - up, {u1, 0}}, {centre + right + up, {u1, 1}},
              {centre - right + up, {u0, 1}}, c, c);
}

}  // namespace Platform
