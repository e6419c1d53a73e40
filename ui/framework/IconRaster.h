#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/Color.h"
#include "platform/render/Texture.h"

namespace Doll {

// A signed distance to a shape in icon units: the icon spans [-1, 1] on both axes, y up; negative inside.
using Shape = std::function<float(glm::vec2)>;

namespace Shapes {

Shape Circle(glm::vec2 centre, float radius);
Shape Box(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius = 0.0f);
Shape Segment(glm::vec2 a, glm::vec2 b, float radius);
// A closed outline, its points in either turning order.
Shape Polygon(std::vector<glm::vec2> points);
Shape Star(glm::vec2 centre, float outer, float inner, int points, float turnRadians = 0.0f);
Shape Ring(glm::vec2 centre, float radius, float width);
// The slice of a disc between two angles (counter-clockwise, less than half a turn apart).
Shape Pie(glm::vec2 centre, float radius, float fromRadians, float toRadians);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
// The shape grown (or shrunk, negative) by `amount`: rounded corners, rims.
Shape Grow(Shape s, float amount);

}  // namespace Shapes

// Paints anti-aliased shapes layer over layer into a square texture: the screens' icons are drawn in code
// this way once, then shown as pictures.
class IconRaster {
public:
    explicit IconRaster(int size = 160);

    IconRaster& Fill(const Shape& shape, const Platform::Color& color);
    // The shape with a rim of `width` icon units around it.
    IconRaster& Outlined(const Shape& shape, const Platform::Color& fill, const Platform::Color& rim, float width);
    // Clears what the shape covers.
    IconRaster& Cut(const Shape& shape);

    Platform::TexturePtr Finish(std::string name) const;

private:
    template <class Blend>
    void Paint(const Shape& shape, Blend blend);

    int size_;
    std::vector<Platform::Color> pixels_;
};

}  // namespace Doll
