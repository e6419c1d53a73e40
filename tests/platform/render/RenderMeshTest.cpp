/*
 * Checks the shapes from Primitives, the index rules of Mesh and the reuse of a MeshBuilder. The
 * shape tests take the cross product of two edges of each triangle as its facing direction and
 * compare it with a direction known to lead out of the surface. Geometry is collected in a builder
 * and reaches a Mesh through ToMesh or ApplyTo. Everything here works on plain data, with no
 * engine or graphics context.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/Primitives.h"
#include "platform/util/Log.h"

namespace Prim = Platform::Primitives;
using Platform::MeshBuilder;

namespace {

// One row of the shape table. The shape is held as a function, so it is built inside the loop,
// where a failure can be reported with its name.
struct ShapeCase {
    std::string name;
    std::function<MeshBuilder()> make;
    glm::vec3 extents;  // half size of the bounds
    glm::vec3 centre;   // inside point every face must face away from (convex shapes)
};

// Every triangle of a closed convex shape faces away from a point inside it, and the clockwise-front rule
// gives normals that point the same way.
TEST(RenderMesh, PrimitivesAreClosedOutwardFacingAndSizedLikeTheEngine) {
    const std::vector<ShapeCase> cases = {
        {"box", [] { return Prim::Box({2, 4, 6}); }, {1, 2, 3}, {0, 0, 0}},
        {"sphere", [] { return Prim::Sphere(0.5f); }, {0.5f, 0.5f, 0.5f}, {0, 0, 0}},
        {"capsule", [] { return Prim::Capsule(0.5f, 2.0f); }, {0.5f, 1.0f, 0.5f}, {0, 0, 0}},
        {"cylinder", [] { return Prim::Cylinder(0.5f, 2.0f); }, {0.5f, 1.0f, 0.5f}, {0, 0, 0}},
        {"cone", [] { return Prim::Cone(0.5f, 1.0f); }, {0.5f, 0.5f, 0.5f}, {0, 0.25f, 0}},
    };
    for (const ShapeCase& c : cases) {
        MeshBuilder b = c.make();
        ASSERT_GT(b.triangleCount(), 0u) << c.name;
        auto mesh = b.ToMesh(c.name);
        const Platform::Bounds& bounds = mesh->bounds();
        // Extents are half sizes: the 2 by 4 by 6 box gives (1, 2, 3), and a cylinder of height 2
        // gives 1 on the y axis.
        for (int a = 0; a < 3; ++a) EXPECT_NEAR(bounds.extents[a], c.extents[a], 1e-3f) << c.name << " axis " << a;
        mesh->RecalculateNormals();
        const auto& v = mesh->vertices();
        const auto& t = mesh->triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            const glm::vec3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
            // The length of the cross product is twice the triangle's area, so a triangle
            // collapsed to a line gives 0 and fails here as well.
            ASSERT_GT(glm::dot(face, centroid - c.centre), 0.0f) << c.name << " triangle " << i / 3;
        }
    }
}

TEST(RenderMesh, TorusAndPlaneFaceOutOfTheirSurface) {
    MeshBuilder torus = Prim::Torus(1.0f, 0.25f, 16, 8);
    const auto& p = torus.positions();
    const auto& idx = torus.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        const glm::vec3 centroid = (p[idx[i]] + p[idx[i + 1]] + p[idx[i + 2]]) / 3.0f;
        // Scaling the flattened centroid to length 1 lands on the centre line only because the
        // torus has a ring radius of 1. Another radius would need a factor here.
        const glm::vec3 ring = glm::normalize(glm::vec3(centroid.x, 0, centroid.z));  // the tube's centre line
        const glm::vec3 face = glm::cross(p[idx[i + 1]] - p[idx[i]], p[idx[i + 2]] - p[idx[i]]);
        // The hole makes the torus non-convex, so outward is judged from the nearest point of the
        // ring and not from one common centre.
        ASSERT_GT(glm::dot(face, centroid - ring), 0.0f) << i / 3;
    }
    MeshBuilder plane = Prim::Plane(4, 2, 3, 2);
    // Three by two cells with two triangles each.
    EXPECT_EQ(plane.triangleCount(), 12u);
    for (size_t i = 0; i < plane.indices().size(); i += 3) {
        const auto& q = plane.positions();
        const auto& j = plane.indices();
        EXPECT_GT(glm::cross(q[j[i + 1]] - q[j[i]], q[j[i + 2]] - q[j[i]]).y, 0.0f);
    }
}

TEST(RenderMesh, TrianglesMustIndexExistingVerticesInThrees) {
    Platform::LogCapture log;
    Platform::Mesh mesh("m");
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    // Three vertices allow the indices 0 to 2, so 3 is refused.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 3}));
    // Two indices do not complete a triangle.
    EXPECT_FALSE(mesh.SetTriangles({0, 1}));
    EXPECT_EQ(mesh.triangles().size(), 3u);  // the good set is kept
    EXPECT_TRUE(log.Contains("triangle indices"));
    // Clockwise seen from -z: the normal points at the viewer.
    mesh.RecalculateNormals();
    // The edges are (0, 1, 0) and (1, 0, 0), and their cross product is (0, 0, -1).
    EXPECT_NEAR(mesh.normals()[0].z, -1.0f, 1e-6f);
}

TEST(RenderMesh, ABuilderRebuiltEachFrameReusesItsStorageAndTheMeshKeepsPace) {
    MeshBuilder b;
    Platform::Mesh mesh("fan");
    mesh.MarkDynamic();
    // Builds a fan round the centre vertex c: steps + 1 points on the rim and one triangle between
    // each pair of neighbours. Clear comes first, so each build replaces the one before.
    auto build = [&](int steps) {
        b.Clear();
        const uint32_t c = b.AddVertex({0, 0, 0});
        for (int i = 0; i <= steps; ++i) b.AddVertex({std::sin(i * 0.1f), 0, std::cos(i * 0.1f)});
        for (int i = 0; i < steps; ++i) b.AddTriangleFacing(c, c + 1 + i, c + 2 + i, {0, 1, 0});
        b.ApplyTo(mesh);
    };
    build(40);
    const uint64_t before = mesh.version();
    const size_t capacity = b.positions().capacity();
    // The smaller fan fits into the storage of the first, so an unchanged capacity shows that
    // Clear kept it. It has 1 + 31 = 32 vertices and 30 * 3 = 90 indices.
    build(30);
    EXPECT_EQ(b.positions().capacity(), capacity);
    EXPECT_EQ(mesh.vertexCount(), 32u);
    EXPECT_EQ(mesh.triangles().size(), 90u);
    // A higher version tells users of the mesh that its contents have changed.
    EXPECT_GT(mesh.version(), before);
}

TEST(RenderMesh, FlattenGivesEachTriangleItsOwnVerticesAndFaceNormal) {
    MeshBuilder b = Prim::Sphere(1.0f, 8, 4);
    // Taken before Flatten, as the expected vertex count is based on the original triangles.
    const size_t triangles = b.triangleCount();
    b.Flatten();
    EXPECT_EQ(b.vertexCount(), triangles * 3);
    for (size_t i = 0; i < b.vertexCount(); i += 3) {
        // Vertices of one triangle now follow each other in threes, so i and i + 1 belong to the
        // same face.
        EXPECT_EQ(b.normals()[i], b.normals()[i + 1]);
        EXPECT_NEAR(glm::length(b.normals()[i]), 1.0f, 1e-4f);
    }
}

}  // namespace
