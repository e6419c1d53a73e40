/*
 * Turns a shape's outline and a list of cells into scene objects. For a cookie, each cell becomes
 * a cube slab paired with its cell in the result, and one flat groove mesh goes on top. For a
 * sign, the same outline is cut into triangles and laid in front of a disc. Materials and meshes
 * are made on first use and kept in function statics, so later cookies and signs draw on the same
 * ones.
 */
#include "presentation/minigames/CookieArt.h"

#include <algorithm>
#include <array>
#include <map>

#include <glm/geometric.hpp>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"

namespace Doll::CookieArt {
namespace {

using Art::AddPart;
using Platform::GameObject;

constexpr float kGroove = 0.035f;  // the stamp's width
constexpr float kGap = 0.94f;      // a slab's share of its cell

// Indexed by BakeType's value, as the sign materials are, so the order here must follow the enum.
constexpr std::array<Platform::Color, CookieShapes::kShapes> kShapeColors{
    Palette::Finish, Palette::Gold, Platform::Colors::Hex(0x4DA3FF), Palette::Start};

struct Materials {
    Platform::MaterialPtr cookie, shape, groove, plate;
    std::array<Platform::MaterialPtr, CookieShapes::kShapes> sign;
};

const Materials& Shared() {
    static const Materials m = [] {
        Materials out;
        out.cookie = Platform::Material::Create("CookieFragment", Palette::Cookie);
        out.shape = Platform::Material::Create("CookieShape", Platform::Colors::Hex(0xD89A4E));
        out.groove = Platform::Material::Create("CookieGroove", Platform::Colors::Hex(0x6B3E14));
        out.plate = Platform::Material::Create("CookieSignPlate", Platform::Colors::White);
        for (size_t i = 0; i < out.sign.size(); ++i)
            out.sign[i] = Platform::Material::Create("CookieSign", kShapeColors[i]);
        return out;
    }();
    return m;
}

// Positive when b lies counter-clockwise of a with y up, negative when clockwise, zero when they
// are parallel.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The point is on the same side of all three edges, whichever way the triangle winds; a point on
// an edge counts as inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// The outline cut into triangles by ear clipping (the shapes are simple polygons, not all convex).
std::vector<std::array<glm::vec2, 3>> Triangulate(std::vector<glm::vec2> poly) {
    // Twice the signed area: the unit square walked counter-clockwise sums to 2, clockwise to -2.
    // A clockwise outline is reversed because the ear test below takes a positive turn as convex.
    float area = 0.0f;
    for (size_t i = 0; i < poly.size(); ++i) area += Cross(poly[i], poly[(i + 1) % poly.size()]);
    if (area < 0.0f) std::reverse(poly.begin(), poly.end());
    std::vector<std::array<glm::vec2, 3>> out;
    while (poly.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < poly.size() && !clipped; ++i) {
            const size_t n = poly.size();
            const glm::vec2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
            // A reflex or straight corner cannot be an ear.
            if (Cross(b - a, c - b) <= 0.0f) continue;
            bool empty = true;
            // The ear's own corners are skipped: they lie on its edges and would always count as
            // inside.
            for (size_t j = 0; j < n && empty; ++j)
                if (j != i && j != (i + n - 1) % n && j != (i + 1) % n && InTriangle(poly[j], a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({a, b, c});
            // Each pass takes away one corner, so the loop ends, and a fully cut outline of n
            // points gives n - 2 triangles.
            poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // not simple: what is left is dropped
    }
    if (poly.size() == 3) out.push_back({poly[0], poly[1], poly[2]});
    return out;
}

// The stamp's groove: a strip along each edge of the outline, and a square at each corner to close the joins.
Platform::MeshPtr GrooveMesh(BakeType shape, float scale) {
    static std::map<std::pair<int, int>, Platform::MeshPtr> meshes;
    // The key holds the scale in whole thousandths, so 1.2345 and 1.2349 share a mesh. The
    // reference is to the map's own slot, which the build below fills.
    Platform::MeshPtr& mesh = meshes[{static_cast<int>(shape), static_cast<int>(scale * 1000)}];
    if (mesh) return mesh;
    const std::vector<glm::vec2>& outline = CookieShapes::Outline(shape);
    Platform::MeshBuilder b;
    const glm::vec3 up{0, 1, 0};
    auto quad = [&](glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3) {
        b.AddFlatTriangle({p0.x, 0, p0.y}, {p1.x, 0, p1.y}, {p2.x, 0, p2.y}, Platform::Colors::White, up);
        b.AddFlatTriangle({p0.x, 0, p0.y}, {p2.x, 0, p2.y}, {p3.x, 0, p3.y}, Platform::Colors::White, up);
    };
    const float h = kGroove * 0.5f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i] * scale, c = outline[(i + 1) % outline.size()] * scale;
        // side is the edge's normal at half the groove's width. Neighbouring outline points must
        // differ, since a zero-length edge has no direction to normalize.
        const glm::vec2 along = glm::normalize(c - a), side{-along.y * h, along.x * h};
        quad(a - side, c - side, c + side, a + side);
        quad(a + glm::vec2{-h, -h}, a + glm::vec2{h, -h}, a + glm::vec2{h, h}, a + glm::vec2{-h, h});
    }
    mesh = b.ToMesh("CookieGroove");
    return mesh;
}

// The shape filled, in the sign's plane: shape x across, shape y up the sign (local -z), facing local -y.
Platform::MeshPtr SignShapeMesh(BakeType shape) {
    static std::array<Platform::MeshPtr, CookieShapes::kShapes> meshes;
    Platform::MeshPtr& mesh = meshes[static_cast<size_t>(shape) % meshes.size()];
    if (mesh) return mesh;
    Platform::MeshBuilder b;
    for (const auto& t : Triangulate(CookieShapes::Outline(shape))) {
        auto at = [](glm::vec2 p) { return glm::vec3{p.x * 0.8f, 0.0f, -p.y * 0.8f}; };
        b.AddFlatTriangle(at(t[0]), at(t[1]), at(t[2]), Platform::Colors::White, {0, -1, 0});
    }
    mesh = b.ToMesh("CookieSignShape");
    return mesh;
}

}  // namespace

Platform::Color ShapeColor(BakeType shape) { return kShapeColors[static_cast<size_t>(shape) % kShapeColors.size()]; }

Cookie Build(BakeType shape, const std::vector<CookieShapes::Cell>& cells, float shapeScale) {
    const ArtKit& kit = ArtKit::Shared();
    const Materials& m = Shared();
    Cookie out{GameObject::Create("Cookie"), {}};
    Platform::Transform& t = out.root->transform();
    out.fragments.reserve(cells.size());
    for (const CookieShapes::Cell& cell : cells) {
        const bool inShape = cell.type == CookiePieceType::In;
        // Raised by half its thickness, a slab spans from y = 0 to kThickness; the cell's y goes
        // to z.
        Platform::MeshRenderer* slab = AddPart(t, inShape ? "In" : "Out", kit.meshes.cube, inShape ? m.shape : m.cookie,
                                               {cell.centre.x, kThickness * 0.5f, cell.centre.y}, {},
                                               {cell.size * kGap, kThickness, cell.size * kGap});
        out.fragments.push_back({slab->gameObject(), cell});
    }
    // Lifted 0.003 over the slabs' tops, to y = 0.083, so that the two surfaces don't flicker
    // through each other.
    AddPart(t, "Groove", GrooveMesh(shape, shapeScale), m.groove, {0, kThickness + 0.003f, 0});
    return out;
}

GameObject* BuildSign(BakeType shape) {
    const ArtKit& kit = ArtKit::Shared();
    const Materials& m = Shared();
    GameObject* root = GameObject::Create("CookieSign");
    // The kit's disc faces +y; turned over it faces -y, which the gate's turn points down the course.
    AddPart(root->transform(), "Plate", kit.meshes.disc, m.plate, {}, {180, 0, 0}, {1.1f, 1.0f, 1.1f});
    // The plate looks down -y, so a lower y puts the shape in front of it and not behind.
    AddPart(root->transform(), "Shape", SignShapeMesh(shape), m.sign[static_cast<size_t>(shape) % m.sign.size()],
            {0, -0.03f, 0});
    return root;
}

}  // namespace Doll::CookieArt
