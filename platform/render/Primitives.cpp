/*
 * Builds solid shapes as MeshBuilder geometry. The round ones describe an outline as a list of
 * ProfilePoint, which Revolve turns round the y axis, and Cap closes the open ends of the cylinder
 * and cone. Box and Plane place their vertices directly. All of them pass an outward direction to
 * AddTriangleFacing, so the winding comes out right whatever order the corners are listed in.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Platform::Primitives {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// One point of a profile turned round the y axis: distance from the axis, height, and its outward normal
// in the (radius, height) plane.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
};

// Turns a profile round the y axis: yaw a puts radius r at (r sin a, y, r cos a).
void Revolve(MeshBuilder& b, const std::vector<ProfilePoint>& profile, int segments) {
    segments = std::max(segments, 3);
    const auto first = static_cast<uint32_t>(b.vertexCount());
    const auto rows = static_cast<uint32_t>(profile.size());
    // One column more than there are segments: the last repeats the first position with u = 1, so
    // the texture does not run backwards across the seam.
    for (int i = 0; i <= segments; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const float s = std::sin(a), c = std::cos(a);
        for (uint32_t k = 0; k < rows; ++k) {
            const ProfilePoint& p = profile[k];
            const glm::vec3 normal = glm::normalize(glm::vec3(p.normal.x * s, p.normal.y, p.normal.x * c));
            b.AddVertex({p.radius * s, p.y, p.radius * c}, normal,
                        {static_cast<float>(i) / segments, static_cast<float>(k) / std::max(1u, rows - 1)});
        }
    }
    for (int i = 0; i < segments; ++i) {
        for (uint32_t k = 0; k + 1 < rows; ++k) {
            // Columns are stored one after another, rows vertices each. With first = 0 and rows =
            // 2, segment 1 starts at v00 = 2 and its neighbours are v01 = 3, v10 = 4 and v11 = 5.
            const uint32_t v00 = first + i * rows + k, v01 = v00 + 1;
            const uint32_t v10 = v00 + rows, v11 = v10 + 1;
            // The normals of two opposite corners add up to a direction out of the quad. Where a
            // row has radius 0, as at the cone's apex, one triangle of the pair has no area and is
            // dropped.
            const glm::vec3 outward = b.normals()[v00] + b.normals()[v11];
            b.AddTriangleFacing(v00, v01, v11, outward);
            b.AddTriangleFacing(v00, v11, v10, outward);
        }
    }
}

// A flat disc closing a revolved shape.
void Cap(MeshBuilder& b, float radius, float y, float normalY, int segments) {
    // The cap has its own vertices with a vertical normal, so the rim shades as a hard edge
    // instead of blending into the side.
    const glm::vec3 n{0, normalY, 0};
    const uint32_t centre = b.AddVertex({0, y, 0}, n, {0.5f, 0.5f});
    const auto ring = static_cast<uint32_t>(b.vertexCount());
    for (int i = 0; i <= segments; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        b.AddVertex({radius * std::sin(a), y, radius * std::cos(a)}, n,
                    {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int i = 0; i < segments; ++i) b.AddTriangleFacing(centre, ring + i, ring + i + 1, n);
}

// Quarter-circle arc points of a hemisphere from the equator (t = 0) to the pole (t = 1).
void AppendArc(std::vector<ProfilePoint>& out, float radius, float centreY, float sign, int rings, bool fromPole) {
    for (int j = 0; j <= rings; ++j) {
        const int step = fromPole ? rings - j : j;
        const float t = (std::numbers::pi_v<float> / 2.0f) * static_cast<float>(step) / static_cast<float>(rings);
        const float r = radius * std::cos(t), dy = radius * std::sin(t) * sign;
        out.push_back({r, centreY + dy, {std::cos(t), std::sin(t) * sign}});
    }
}

}  // namespace

MeshBuilder Box(const glm::vec3& size) {
    MeshBuilder b;
    const glm::vec3 h = size * 0.5f;
    struct Face {
        glm::vec3 normal, u, v;
    };
    const Face faces[6] = {
        {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& f : faces) {
        // The normal and the two signed edge directions sum to plus or minus 1 on each axis, which
        // the half size then scales. The first face's (-1, -1) corner is (1, -1, 1) times h.
        auto corner = [&](float su, float sv) { return (f.normal + f.u * su + f.v * sv) * h; };
        // Four vertices per face, 24 in all, because a corner shared between faces could not hold
        // three different normals.
        const uint32_t a = b.AddVertex(corner(-1, -1), f.normal, {0, 0});
        const uint32_t c1 = b.AddVertex(corner(-1, 1), f.normal, {0, 1});
        const uint32_t c2 = b.AddVertex(corner(1, 1), f.normal, {1, 1});
        const uint32_t d = b.AddVertex(corner(1, -1), f.normal, {1, 0});
        b.AddTriangleFacing(a, c1, c2, f.normal);
        b.AddTriangleFacing(a, c2, d, f.normal);
    }
    return b;
}

MeshBuilder Plane(float width, float depth, int segmentsX, int segmentsZ) {
    MeshBuilder b;
    segmentsX = std::max(segmentsX, 1);
    segmentsZ = std::max(segmentsZ, 1);
    const glm::vec3 up{0, 1, 0};
    for (int z = 0; z <= segmentsZ; ++z)
        for (int x = 0; x <= segmentsX; ++x) {
            const float u = static_cast<float>(x) / segmentsX, v = static_cast<float>(z) / segmentsZ;
            b.AddVertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, up, {u, v});
        }
    const auto row = static_cast<uint32_t>(segmentsX + 1);
    for (int z = 0; z < segmentsZ; ++z)
        for (int x = 0; x < segmentsX; ++x) {
            // Vertices run along x first. With segmentsX = 2 a row holds 3, so the first cell uses
            // 0, 1, 3 and 4.
            const uint32_t v00 = z * row + x, v10 = v00 + 1, v01 = v00 + row, v11 = v01 + 1;
            b.AddTriangleFacing(v00, v01, v11, up);
            b.AddTriangleFacing(v00, v11, v10, up);
        }
    return b;
}

MeshBuilder Sphere(float radius, int segments, int rings) {
    // With a single ring the profile would be just the two poles and enclose nothing.
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= rings; ++k) {
        const float t = std::numbers::pi_v<float> * static_cast<float>(k) / rings;  // 0 bottom pole .. pi top
        const glm::vec2 n{std::sin(t), -std::cos(t)};
        profile.push_back({radius * n.x, radius * n.y, n});
    }
    MeshBuilder b;
    Revolve(b, profile, segments);
    return b;
}

MeshBuilder Capsule(float radius, float height, int segments, int capRings) {
    capRings = std::max(capRings, 1);
    // Half the straight part: height 2 and radius 0.5 give 0.5. A height below twice the radius
    // gives 0, so the result is a sphere of that radius, taller than asked.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    // The profile climbs from the bottom pole to one equator, then from the other equator to the
    // top pole. Revolve joins the two equator rows into the straight side; when they coincide,
    // those triangles have no area and vanish.
    AppendArc(profile, radius, -half, -1.0f, capRings, /*fromPole=*/true);
    AppendArc(profile, radius, half, 1.0f, capRings, /*fromPole=*/false);
    MeshBuilder b;
    Revolve(b, profile, segments);
    return b;
}

MeshBuilder Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    MeshBuilder b;
    Revolve(b, {{radius, -h, {1, 0}}, {radius, h, {1, 0}}}, segments);
    Cap(b, radius, h, 1.0f, segments);
    Cap(b, radius, -h, -1.0f, segments);
    return b;
}

MeshBuilder Cone(float radius, float height, int segments) {
    // The slope runs along (-radius, height), and (height, radius) is perpendicular to it. Radius
    // 0.5 and height 1 give about (0.894, 0.447).
    const glm::vec2 n = glm::normalize(glm::vec2(height, radius));
    MeshBuilder b;
    Revolve(b, {{radius, 0, n}, {0, height, n}}, segments);
    Cap(b, radius, 0, -1.0f, segments);
    return b;
}

MeshBuilder Torus(float radius, float tube, int segments, int sides) {
    sides = std::max(sides, 3);
    std::vector<ProfilePoint> profile;
    // The outline's first point is repeated at the end to close the tube, giving v its full 0 to 1
    // range: 8 sides make 9 rows.
    for (int k = 0; k <= sides; ++k) {
        const float t = kTau * static_cast<float>(k) / sides;
        const glm::vec2 n{std::cos(t), std::sin(t)};
        profile.push_back({radius + tube * n.x, tube * n.y, n});
    }
    MeshBuilder b;
    Revolve(b, profile, segments);
    return b;
}

}  // namespace Platform::Primitives
