/*
 * Builds the outlines as closed polygons and cuts a disc into square cells typed by them.
 * CutCookie lays a grid of coarse cells and passes each to Cutter::Split, which quarters it near
 * the outline or the rim and appends what is left to one shared list. Splitting relies on
 * DistanceToOutline and typing on Inside, both reading the same table of polygons.
 */
#include "game/minigames/cookie/CookieShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace Doll::CookieShapes {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Angle 0 points along +y and grows towards +x, so a star or triangle starts at its top tip.
glm::vec2 Polar(float radius, float angle) { return {std::sin(angle) * radius, std::cos(angle) * radius}; }

std::vector<glm::vec2> Star(int points, float outer, float inner) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < points * 2; ++i)
        out.push_back(Polar(i % 2 ? inner : outer, kPi * static_cast<float>(i) / static_cast<float>(points)));
    return out;
}

std::vector<glm::vec2> Triangle() {
    std::vector<glm::vec2> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(Polar(0.5f, 2.0f * kPi * static_cast<float>(i) / 3.0f) + glm::vec2{0, -0.06f});
    return out;
}

// A canopy over a shaft that ends in a hook to the left.
std::vector<glm::vec2> Umbrella() {
    std::vector<glm::vec2> out;
    const float rimY = 0.04f, shaft = 0.05f, hookY = -0.3f, hookX = -0.12f, inner = 0.07f, outer = 0.17f;
    for (int i = 0; i <= 16; ++i) {
        const float a = kPi * static_cast<float>(i) / 16.0f;
        out.push_back({std::cos(a) * 0.47f, rimY + std::sin(a) * 0.42f});
    }
    // The canopy's scalloped hem, from the left tip to the shaft.
    out.push_back({-0.33f, rimY - 0.06f});
    out.push_back({-0.2f, rimY});
    out.push_back({-0.1f, rimY - 0.05f});
    out.push_back({-shaft, rimY});
    out.push_back({-shaft, hookY});
    // The inner half-circle starts at x = -0.12 + 0.07 = -0.05, the shaft's left edge, and the
    // outer one runs back to -0.12 + 0.17 = 0.05, its right edge; change shaft, hookX and both
    // radii together.
    for (int i = 0; i <= 8; ++i) {
        const float a = -kPi * static_cast<float>(i) / 8.0f;
        out.push_back({hookX + std::cos(a) * inner, hookY + std::sin(a) * inner});
    }
    for (int i = 8; i >= 0; --i) {
        const float a = -kPi * static_cast<float>(i) / 8.0f;
        out.push_back({hookX + std::cos(a) * outer, hookY + std::sin(a) * outer});
    }
    out.push_back({shaft, rimY});
    out.push_back({0.1f, rimY - 0.05f});
    out.push_back({0.2f, rimY});
    out.push_back({0.33f, rimY - 0.06f});
    return out;
}

const std::array<std::vector<glm::vec2>, kShapes>& Outlines() {
    static const std::array<std::vector<glm::vec2>, kShapes> outlines{
        std::vector<glm::vec2>{{-0.36f, -0.36f}, {0.36f, -0.36f}, {0.36f, 0.36f}, {-0.36f, 0.36f}},
        Star(5, 0.5f, 0.21f), Triangle(), Umbrella()};
    return outlines;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

struct Cutter {
    BakeType shape;
    const Cut& cut;
    std::vector<Cell>& cells;

    void Split(glm::vec2 centre, float size) {
        const float reach = size * 0.7072f;  // half the diagonal, a little over
        // Outlines are unscaled, so the centre is divided by shapeScale and the distance
        // multiplied back before it is compared with reach, which is in cookie units.
        const glm::vec2 inShape = centre / cut.shapeScale;
        const bool nearOutline = DistanceToOutline(shape, inShape) * cut.shapeScale < reach;
        const bool nearRim = std::abs(glm::length(centre) - cut.radius) < reach;
        // With the defaults a 0.25 cell can halve twice near the outline, to 0.0625, but only once
        // near the rim, to 0.125.
        if ((nearOutline && size * 0.5f >= cut.fine) || (nearRim && size * 0.5f >= cut.rim)) {
            const float q = size * 0.25f;
            for (glm::vec2 d : {glm::vec2{-q, -q}, glm::vec2{q, -q}, glm::vec2{-q, q}, glm::vec2{q, q}})
                Split(centre + d, size * 0.5f);
            return;
        }
        // Tested after splitting, so a coarse cell centred outside can still give its inner
        // quarters: the one at (0.875, 0.625) lies 1.075 out, but its quarter at (0.8125, 0.5625)
        // lies 0.988 out and is kept.
        if (glm::length(centre) > cut.radius) return;
        cells.push_back({centre, size, Inside(shape, inShape) ? CookiePieceType::In : CookiePieceType::Out});
    }
};

}  // namespace

const std::vector<glm::vec2>& Outline(BakeType shape) {
    // A value past the last shape gets the last outline instead of reading beyond the table.
    return Outlines()[std::min<size_t>(static_cast<size_t>(shape), kShapes - 1)];
}

bool Inside(BakeType shape, glm::vec2 point) {
    const std::vector<glm::vec2>& poly = Outline(shape);
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i], b = poly[j];
        // Each edge crossed to the right of the point flips the result. The first test skips level
        // edges, which also keeps the division off zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

float DistanceToOutline(BakeType shape, glm::vec2 point) {
    const std::vector<glm::vec2>& poly = Outline(shape);
    float best = SegmentDistance(point, poly.back(), poly.front());
    for (size_t i = 1; i < poly.size(); ++i) best = std::min(best, SegmentDistance(point, poly[i - 1], poly[i]));
    return best;
}

std::vector<Cell> CutCookie(BakeType shape, const Cut& cut) {
    std::vector<Cell> cells;
    Cutter cutter{shape, cut, cells};
    // Rounded up so the grid still covers the disc when coarse does not divide its width; the
    // defaults give 8 cells across, the first centred at -0.875.
    const int across = static_cast<int>(std::ceil(cut.radius * 2.0f / cut.coarse));
    const float start = -cut.coarse * static_cast<float>(across) * 0.5f + cut.coarse * 0.5f;
    for (int row = 0; row < across; ++row)
        for (int col = 0; col < across; ++col)
            cutter.Split({start + cut.coarse * static_cast<float>(col), start + cut.coarse * static_cast<float>(row)},
                         cut.coarse);
    return cells;
}

}  // namespace Doll::CookieShapes
