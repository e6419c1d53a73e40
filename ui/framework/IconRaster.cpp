/*
 * Rasterises shapes given as distance functions into a square image. The Shapes functions build
 * small closures and combine them; Fill, Outlined and Cut hand a finished shape to Paint, which
 * samples it at the pixel centres and turns the distance into coverage for a blend step. Layers go
 * down in call order, so a Cut removes only what was painted before it. Finish copies the pixels
 * to a new texture and leaves the raster unchanged.
 */
#include "ui/framework/IconRaster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <glm/geometric.hpp>

namespace Doll {
namespace Shapes {

Shape Circle(glm::vec2 centre, float radius) {
    return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape Box(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
    return [=](glm::vec2 p) {
        // halfSize includes the rounded corners: the box is shrunk by cornerRadius, then the final
        // subtraction grows it back. With half size 0.5, radius 0.1 and p 0.6 to the right of the
        // centre, q is (0.2, -0.4) and the result 0.1.
        const glm::vec2 q = glm::abs(p - centre) - halfSize + cornerRadius;
        return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
    };
}

Shape Segment(glm::vec2 a, glm::vec2 b, float radius) {
    return [=](glm::vec2 p) {
        const glm::vec2 pa = p - a, ba = b - a;
        // How far along from a to b the nearest point lies; clamping rounds the ends. The two
        // points must differ, or this divides zero by zero.
        const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - radius;
    };
}

Shape Polygon(std::vector<glm::vec2> v) {
    return [v = std::move(v)](glm::vec2 p) {
        float d = glm::dot(p - v[0], p - v[0]);
        float sign = 1.0f;
        // d holds the smallest squared distance to an edge, with the root left to the end. The
        // sign flips at each edge crossed by a horizontal ray from p, so an odd number of
        // crossings means inside, whichever way the points turn.
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const glm::vec2 e = v[j] - v[i], w = p - v[i];
            const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    };
}

Shape Star(glm::vec2 centre, float outer, float inner, int points, float turnRadians) {
    std::vector<glm::vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = turnRadians + std::numbers::pi_v<float> * (0.5f + static_cast<float>(i) / points);
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back(centre + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return Polygon(std::move(v));
}

Shape Ring(glm::vec2 centre, float radius, float width) {
    return [=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - width * 0.5f; };
}

Shape Pie(glm::vec2 centre, float radius, float fromRadians, float toRadians) {
    // Outside the slice past either edge: each edge's outward normal.
    const glm::vec2 n0{std::sin(fromRadians), -std::cos(fromRadians)};
    const glm::vec2 n1{-std::sin(toRadians), std::cos(toRadians)};
    return [=](glm::vec2 p) {
        const glm::vec2 q = p - centre;
        // The largest value wins, so p must be on the inner side of both edges. Two half-planes
        // meet in a wedge of less than half a turn, hence the limit on the angles.
        return std::max({glm::length(q) - radius, glm::dot(q, n0), glm::dot(q, n1)});
    };
}

Shape Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Shape Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape Subtract(Shape from, Shape cut) {
    return [a = std::move(from), b = std::move(cut)](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Grow(Shape s, float amount) {
    return [s = std::move(s), amount](glm::vec2 p) { return s(p) - amount; };
}

}  // namespace Shapes

IconRaster::IconRaster(int size) : size_(size), pixels_(static_cast<size_t>(size * size), Platform::Colors::Clear) {}

template <class Blend>
void IconRaster::Paint(const Shape& shape, Blend blend) {
    const float pixel = 2.0f / static_cast<float>(size_);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const glm::vec2 p{(x + 0.5f) * pixel - 1.0f, (y + 0.5f) * pixel - 1.0f};
            // Half covered on the outline, full half a pixel inside and none half a pixel outside.
            // At size 160 a pixel is 0.0125 units wide.
            const float coverage = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
            if (coverage > 0.0f) blend(pixels_[static_cast<size_t>(y * size_ + x)], coverage);
        }
}

IconRaster& IconRaster::Fill(const Shape& shape, const Platform::Color& color) {
    Paint(shape, [&](Platform::Color& dst, float coverage) {
        const float a = color.a * coverage;
        // Colours are stored without alpha multiplied in, so the mix is divided by the new alpha:
        // opaque paint at coverage 0.5 over a clear pixel keeps its full colour at alpha 0.5.
        const float outA = a + dst.a * (1.0f - a);
        if (outA <= 0.0f) return;
        const glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
        dst = {rgb, outA};
    });
    return *this;
}

IconRaster& IconRaster::Outlined(const Shape& shape, const Platform::Color& fill, const Platform::Color& rim,
                                 float width) {
    Fill(Shapes::Grow(shape, width), rim);
    return Fill(shape, fill);
}

IconRaster& IconRaster::Cut(const Shape& shape) {
    Paint(shape, [](Platform::Color& dst, float coverage) { dst.a *= 1.0f - coverage; });
    return *this;
}

Platform::TexturePtr IconRaster::Finish(std::string name) const {
    auto texture = Platform::Texture::Create(size_, size_, Platform::Colors::Clear);
    texture->name = std::move(name);
    texture->wrapMode = Platform::WrapMode::Clamp;
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            Platform::Color c = pixels_[static_cast<size_t>(y * size_ + x)];
            // Clear pixels take a painted neighbour's colour, so filtering at an edge does not darken it.
            if (c.a <= 0.0f) {
                for (const glm::ivec2 d : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
                    const int nx = x + d.x, ny = y + d.y;
                    if (nx < 0 || ny < 0 || nx >= size_ || ny >= size_) continue;
                    // Read from pixels_, not from the new texture, so borrowed colour spreads by
                    // one pixel and no further.
                    const Platform::Color& n = pixels_[static_cast<size_t>(ny * size_ + nx)];
                    if (n.a > 0.0f) {
                        c = {glm::vec3(n), 0.0f};
                        break;
                    }
                }
            }
            texture->SetPixel(x, y, c);
        }
    return texture;
}

}  // namespace Doll
