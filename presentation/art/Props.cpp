/*
 * Assembles the course's set pieces and scenery from shared parts. A builder makes a root with
 * NewRoot, hangs meshes and joints below it with AddPart and AddJoint, and returns the root for
 * the caller to place. Meshes and materials come from ArtKit::Shared(), apart from floors and
 * cookie stamps, which FloorMesh and StampMesh build on first request and keep in static caches.
 * The walking surface is y = 0, and small height offsets keep stacked faces from lying in the same
 * plane.
 */
#include "presentation/art/Props.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"

namespace Doll::Props {
namespace {

using Art::AddJoint;
using Art::AddPart;

Platform::GameObject* NewRoot(const char* name, Platform::Transform* parent) {
    Platform::GameObject* g = Platform::GameObject::Create(name);
    if (parent) g->transform().SetParent(parent, false);
    return g;
}

// The stamp of a cookie shape as a thin raised outline, one mesh per shape, made once.
Platform::MeshPtr StampMesh(int shape) {
    static std::array<Platform::MeshPtr, 4> meshes;
    // Shape numbers from 0 up wrap at four, so 5 is the triangle again. The reference points into
    // the cache, so the assignment at the end of the function stores the mesh for later calls.
    Platform::MeshPtr& mesh = meshes[static_cast<size_t>(shape) % meshes.size()];
    if (mesh) return mesh;
    std::vector<glm::vec2> outline;
    const float pi = std::numbers::pi_v<float>;
    switch (shape % 4) {
        case 0:
            for (int i = 0; i < 24; ++i) outline.push_back({std::sin(2 * pi * i / 24) * 0.45f, std::cos(2 * pi * i / 24) * 0.45f});
            break;
        case 1:
            for (int i = 0; i < 3; ++i) outline.push_back({std::sin(2 * pi * i / 3) * 0.55f, std::cos(2 * pi * i / 3) * 0.55f});
            break;
        case 2:
            for (int i = 0; i < 10; ++i) {
                // Ten points 36 degrees apart alternate between the tip radius and the notch
                // radius, which gives five tips, the first on +z.
                const float r = i % 2 ? 0.25f : 0.6f;
                outline.push_back({std::sin(2 * pi * i / 10) * r, std::cos(2 * pi * i / 10) * r});
            }
            break;
        default:
            for (int i = 0; i <= 12; ++i) outline.push_back({std::cos(pi * i / 12) * 0.55f, std::sin(pi * i / 12) * 0.45f - 0.1f});
            // The arc ends at its left end, (-0.55, -0.1). These two points carry the line to the
            // middle and then down as the handle, so their order matters.
            outline.push_back({0.0f, -0.1f});
            outline.push_back({0.0f, -0.5f});
            break;
    }
    Platform::MeshBuilder b;
    const float w = 0.05f, y = 0.1f;
    const glm::vec3 up{0, 1, 0};
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], c = outline[(i + 1) % outline.size()];
        if (shape % 4 == 3 && i + 1 == outline.size()) break;  // the umbrella's handle is an open line
        // Neighbouring outline points must differ, since normalizing a zero-length step gives no
        // usable direction.
        glm::vec2 d = glm::normalize(c - a);
        // The step turned a quarter circle and scaled to w, so the strip reaches 0.05 to either
        // side of the outline and is 0.1 wide.
        const glm::vec2 n{-d.y * w, d.x * w};
        const glm::vec3 p0(a.x - n.x, y, a.y - n.y), p1(a.x + n.x, y, a.y + n.y);
        const glm::vec3 p2(c.x + n.x, y, c.y + n.y), p3(c.x - n.x, y, c.y - n.y);
        b.AddFlatTriangle(p0, p1, p2, Platform::Colors::White, up);
        b.AddFlatTriangle(p0, p2, p3, Platform::Colors::White, up);
    }
    mesh = b.ToMesh("CookieStamp");
    return mesh;
}

}  // namespace

// A floor plane whose texture repeats every two units, made once per size.
Platform::MeshPtr FloorMesh(float width, float length) {
    static std::map<std::pair<int, int>, Platform::MeshPtr> meshes;
    // Sizes are compared in whole hundredths, cut off rather than rounded: 2.5 by 10 becomes {250,
    // 1000}. Sizes that differ by less than that can share the mesh that was made first.
    const std::pair<int, int> key{static_cast<int>(width * 100), static_cast<int>(length * 100)};
    Platform::MeshPtr& mesh = meshes[key];
    if (!mesh) {
        Platform::MeshBuilder b = Platform::Primitives::Plane(width, length, 1, 1);
        // One texture repeat per two units: a floor 6 wide and 20 long gets 3 by 10 repeats, so
        // tiles keep their size on any track.
        b.ScaleUVs({width / 2.0f, length / 2.0f});
        mesh = b.ToMesh("Floor");
    }
    return mesh;
}

Platform::GameObject* TrackTile(float width, float length, Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    Platform::GameObject* g = NewRoot("Track", parent);
    Platform::Transform& t = g->transform();
    AddPart(t, "Floor", FloorMesh(width, length), kit.materials.track, {0, 0, length * 0.5f});
    // The slab is 0.5 thick around y = -0.26, so its top is at -0.01, just under the floor, and
    // the two don't fight for the same depth.
    AddPart(t, "Slab", kit.meshes.cube, kit.materials.wallTrim, {0, -0.26f, length * 0.5f}, {}, {width, 0.5f, length});
    for (float s : {-1.0f, 1.0f}) {
        // The wall is 0.6 thick and its centre lies 0.3 outside the floor's edge, so its inner
        // face meets that edge: for width 6 the centre is at 3.3 and the face at 3. The full width
        // stays free.
        AddPart(t, "Wall", kit.meshes.cube, kit.materials.wall, {s * (width * 0.5f + 0.3f), 0.2f, length * 0.5f}, {},
                {0.6f, 1.4f, length});
        AddPart(t, "WallTop", kit.meshes.cube, kit.materials.wallTrim, {s * (width * 0.5f + 0.3f), 0.95f, length * 0.5f},
                {}, {0.8f, 0.15f, length});
    }
    return g;
}

Platform::GameObject* Line(float width, bool finish, Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    Platform::GameObject* g = NewRoot(finish ? "FinishLine" : "StartLine", parent);
    // Raised by 0.01 so the paint shows above a track floor at y = 0.
    AddPart(g->transform(), "Paint", kit.meshes.plane, finish ? kit.materials.finishLine : kit.materials.startLine,
            {0, 0.01f, 0}, {}, {width, 1, 1.2f});
    return g;
}

Platform::GameObject* SawBlade(Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    Platform::GameObject* g = NewRoot("SawTrap", parent);
    Platform::Transform& t = g->transform();
    AddPart(t, "Base", kit.meshes.cube, kit.materials.steelDark, {0, 0.15f, 0}, {}, {0.9f, 0.3f, 0.9f});
    AddPart(t, "Arm", kit.meshes.cylinder, kit.materials.steelDark, {0, 0.9f, 0}, {}, {0.22f, 1.5f, 0.22f});
    // The disc sits at the origin of its own joint, so turning the joint spins it in place while
    // base and arm stay still. The z offset holds it in front of the arm.
    Platform::Transform& blade = AddJoint(t, "Blade", {0, 1.6f, 0.18f});
    AddPart(blade, "Disc", kit.meshes.sawBlade, kit.materials.steel);
    return g;
}

Platform::GameObject* LaserPosts(float gap, Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    Platform::GameObject* g = NewRoot("LaserFence", parent);
    // Posts stand at half the gap to either side of the root: a gap of 4 puts them at x = -2 and
    // 2.
    for (float s : {-0.5f, 0.5f}) {
        Platform::Transform& post = AddJoint(g->transform(), "Post", {s * gap, 0, 0});
        AddPart(post, "Pole", kit.meshes.laserPost, kit.materials.steelDark, {0, 1.2f, 0});
        AddPart(post, "Cap", kit.meshes.laserCap, kit.materials.laserGlow, {0, 2.5f, 0});
        for (float h : {0.5f, 1.1f, 1.7f}) {
            AddPart(post, "Emitter", kit.meshes.sphere, kit.materials.laserGlow, {0, h, 0}, {}, glm::vec3(0.22f));
            // A bare joint beside the emitter marks the beam's end without taking on the emitter's
            // 0.22 scale. Both posts use the same three heights, so anchors of equal height face
            // each other.
            AddJoint(post, "Anchor", {0, h, 0});
        }
    }
    return g;
}

Platform::GameObject* GlassTile(Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    Platform::GameObject* g = NewRoot("GlassTile", parent);
    // The pane is 0.1 thick and its top is at y = 0, level with the track. The frame is a slightly
    // larger slab that begins 0.01 below it.
    AddPart(g->transform(), "Pane", kit.meshes.cube, kit.materials.glass, {0, -0.05f, 0}, {}, {2.0f, 0.1f, 2.0f});
    AddPart(g->transform(), "Frame", kit.meshes.cube, kit.materials.steel, {0, -0.14f, 0}, {}, {2.1f, 0.06f, 2.1f});
    return g;
}

Platform::GameObject* Cookie(int shape, Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    Platform::GameObject* g = NewRoot("Cookie", parent);
    AddPart(g->transform(), "Biscuit", kit.meshes.cookie, kit.materials.cookie);
    AddPart(g->transform(), "Stamp", StampMesh(shape), kit.materials.cookieStamp);
    return g;
}

Platform::GameObject* Tree(float height, Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    Platform::GameObject* g = NewRoot("Tree", parent);
    // The meshes are used unscaled at height 4. Offsets scale along with them, so trunk and leaves
    // stay joined: height 6 gives k = 1.5 and the leaves start from y = 1.5.
    const float k = height / 4.0f;
    AddPart(g->transform(), "Trunk", kit.meshes.trunk, kit.materials.trunk, {0, 0.6f * k, 0}, {}, glm::vec3(k));
    AddPart(g->transform(), "Leaves", kit.meshes.treeTop, kit.materials.leaf, {0, 1.0f * k, 0}, {}, glm::vec3(k));
    return g;
}

Platform::GameObject* Rock(float size, Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    Platform::GameObject* g = NewRoot("Rock", parent);
    AddPart(g->transform(), "Stone", kit.meshes.rock, kit.materials.rock, {0, 0.2f * size, 0}, {}, glm::vec3(size));
    return g;
}

}  // namespace Doll::Props
