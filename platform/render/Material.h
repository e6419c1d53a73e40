#pragma once
#include <memory>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace Platform {

enum class BlendMode { Opaque, Transparent, Additive };
enum class CullMode { Back, Off };

// Surface settings shared by every renderer that uses the material: change one and all of them change
// (a theme recolours the course this way). A renderer that needs its own asks for material(), which copies.
class Material {
public:
    explicit Material(std::string materialName = "Material", Color c = Colors::White)
        : name(std::move(materialName)), color(c) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    static std::shared_ptr<Material> Create(std::string name, Color color = Colors::White) {
        return std::make_shared<Material>(std::move(name), color);
    }

    std::string name;
    Color color = Colors::White;
    TexturePtr mainTexture;  // none samples as white
    glm::vec2 mainTextureScale{1.0f, 1.0f};
    glm::vec2 mainTextureOffset{0.0f, 0.0f};
    Color emissionColor = Colors::Black;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool lit = true;    // false: colour as is, no light (lasers, particles, sprites)
    bool fog = true;    // false: ignores the scene fog
    bool depthWrite = true;
    float alphaCutoff = 0.0f;  // above 0: pixels less opaque than this are cut out (decals in the solid pass)

    // Named properties, for code written against property names ("_Color", "_EmissionColor", "_MainTex").
    static int PropertyToID(std::string_view property);
    void SetColor(int propertyId, const Color& c);
    Color GetColor(int propertyId) const;
    void SetTexture(int propertyId, TexturePtr texture);
    bool HasProperty(int propertyId) const;

    bool transparent() const { return blend != BlendMode::Opaque; }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Platform
