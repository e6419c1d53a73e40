#pragma once
#include <glm/vec2.hpp>

#include "platform/render/GeometryRenderer.h"
#include "platform/render/Texture.h"

namespace Platform {

// A textured quad at its object: facing the camera (billboard) or lying in the object's x-y plane, seen
// from its -z side as the engine's sprites are. The texture modulates the material's colour.
class SpriteRenderer : public GeometryRenderer {
public:
    TexturePtr sprite;
    Color color = Colors::White;
    glm::vec2 size{1.0f, 1.0f};  // world units before the object's scale
    bool billboard = true;
    bool flipX = false;

    void BuildGeometry(GeometrySink& sink, const ViewBasis& view) override;
    Texture* textureOverride() const override { return sprite.get(); }
};

}  // namespace Platform
