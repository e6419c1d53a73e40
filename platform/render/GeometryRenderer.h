#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/util/LiveList.h"

namespace Platform {

// Where the drawing camera stands, for geometry that turns to face it.
struct ViewBasis {
    glm::vec3 position{0.0f};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    glm::vec3 forward{0, 0, 1};
};

struct GeometryVertex {
    glm::vec3 position;
    glm::vec2 uv;
    uint32_t color;  // RGBA8
};

// The frame's shared buffer of camera-facing geometry. Kept between frames so it does not allocate.
class GeometrySink {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    struct Corner {
        glm::vec3 position;
        glm::vec2 uv;
    };
    // Corners in order round the quad; a and b take the first colour, c and d the second.
    void Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, uint32_t colorAB, uint32_t colorCD);
    // A square of the given size centred on `centre`, facing the view.
    void Billboard(const glm::vec3& centre, float size, const ViewBasis& view, uint32_t color, float rotation = 0.0f);

    std::vector<GeometryVertex> vertices;
    std::vector<uint32_t> indices;
};

// Lines, trails, particles and sprites: geometry made anew each frame. Drawn after the solid meshes,
// far to near, without back-face culling.
class GeometryRenderer : public Renderer, public LiveList<GeometryRenderer> {
public:
    virtual void BuildGeometry(GeometrySink& sink, const ViewBasis& view) = 0;
    // The point whose distance orders this renderer among the transparent ones.
    virtual glm::vec3 SortPoint() const;
    // A texture to draw with instead of the material's (a sprite's picture); nullptr keeps the material's.
    virtual Texture* textureOverride() const { return nullptr; }
};

}  // namespace Platform
