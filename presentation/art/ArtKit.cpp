/*
 * Builds the shared meshes and materials, and supplies the helpers that turn them into scene
 * objects. Geometry starts as a primitive builder, passes through Placed where it needs a pose,
 * and becomes a flat-shaded mesh in Faceted. The first call to Shared runs the constructor, which
 * also asks ArtTextures for its pictures; later calls return the same kit. AddPart and AddJoint
 * then hang child objects under a transform, with parts pointing at the kit's meshes and materials
 * rather than at copies.
 */
#include "presentation/art/ArtKit.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "presentation/art/ArtTextures.h"
#include "presentation/art/Palette.h"

namespace Doll {

using Platform::Material;
using Platform::MaterialPtr;
using Platform::MeshBuilder;
namespace Prim = Platform::Primitives;

namespace Art {

// The builder arrives by value, so flattening it leaves the caller's builder as it was.
Platform::MeshPtr Faceted(MeshBuilder builder, std::string name) {
    builder.Flatten();
    return builder.ToMesh(std::move(name));
}

MeshBuilder Join(std::initializer_list<MeshBuilder> parts) {
    MeshBuilder out;
    for (const MeshBuilder& p : parts) out.Append(p);
    return out;
}

// Scales first, then rotates, then moves, all about the builder's own origin, so the offset is
// neither scaled nor turned. Only positions and normals are handed on; texture coordinates set on
// the input are not carried over.
MeshBuilder Placed(MeshBuilder builder, const glm::vec3& offset, const glm::vec3& euler, const glm::vec3& scale) {
    const glm::quat r = Platform::Transform::Euler(euler);
    MeshBuilder out;
    const auto& p = builder.positions();
    const auto& n = builder.normals();
    // Vertices enter the empty builder in their old order, so the old indices still name the same
    // corners. Normals are divided by the scale, which keeps them perpendicular to a stretched
    // surface; no scale component may therefore be zero.
    for (size_t i = 0; i < p.size(); ++i)
        out.AddVertex(offset + r * (p[i] * scale), glm::normalize(r * (n[i] / scale)));
    const auto& idx = builder.indices();
    // A mirroring scale turns faces inside out; swapping two corners keeps them facing out.
    const bool mirrored = scale.x * scale.y * scale.z < 0.0f;
    // A scale of {-1, 1, 1} has the product -1, so triangle 0, 1, 2 is written as 0, 2, 1.
    for (size_t t = 0; t + 2 < idx.size(); t += 3)
        mirrored ? out.AddTriangle(idx[t], idx[t + 2], idx[t + 1]) : out.AddTriangle(idx[t], idx[t + 1], idx[t + 2]);
    return out;
}

Platform::MeshRenderer* AddPart(Platform::Transform& parent, std::string name, const Platform::MeshPtr& mesh,
                                const MaterialPtr& material, const glm::vec3& position, const glm::vec3& euler,
                                const glm::vec3& scale) {
    // The new object is created in the parent's scene, so the parent must already belong to one.
    Platform::GameObject* g = parent.gameObject()->scene()->CreateObject(std::move(name));
    g->transform().SetParent(&parent, false);
    // The pose goes in through the local setters after parenting, so it is read in the parent's
    // space.
    g->transform().SetLocalPosition(position);
    g->transform().SetLocalEulerAngles(euler);
    g->transform().SetLocalScale(scale);
    g->AddComponent<Platform::MeshFilter>()->SetMesh(mesh);
    auto* r = g->AddComponent<Platform::MeshRenderer>();
    // The renderer refers to the shared material, so a change to that material shows on each part
    // using it.
    r->SetSharedMaterial(material);
    return r;
}

// Has no mesh of its own. Parts attached to the returned transform turn about this position, which
// makes it their hinge.
Platform::Transform& AddJoint(Platform::Transform& parent, std::string name, const glm::vec3& position) {
    Platform::GameObject* g = parent.gameObject()->scene()->CreateObject(std::move(name));
    g->transform().SetParent(&parent, false);
    g->transform().SetLocalPosition(position);
    return g->transform();
}

}  // namespace Art

namespace {

MaterialPtr Mat(const char* name, Platform::Color color) { return Material::Create(name, color); }

MaterialPtr Glow(const char* name, Platform::Color color) {
    auto m = Material::Create(name, color);
    // Unlit, so the colour does not depend on the sun's direction.
    m->lit = false;
    m->emissionColor = color * 0.4f;
    return m;
}

// A saw: a steel disc with a ring of triangular teeth, in the x-y plane (it spins about z).
MeshBuilder SawBlade() {
    // The quarter turn about x brings the cylinder's y axis onto z, the axis of the spin.
    MeshBuilder b = Art::Placed(Prim::Cylinder(0.9f, 0.08f, 20), {}, {90, 0, 0});
    constexpr int teeth = 16;
    for (int i = 0; i < teeth; ++i) {
        // Each tooth fills 0.7 of its slot: 360 / 16 gives 22.5 degrees, of which 15.75 are tooth
        // and 6.75 are gap. The tip stands over the starting edge a0, so the teeth lean one way.
        // Their base radius of 0.88 lies inside the disc's 0.9, which hides the joint.
        const float a0 = 6.2831853f * i / teeth, a1 = 6.2831853f * (i + 0.7f) / teeth;
        const glm::vec3 p0(std::sin(a0) * 0.88f, std::cos(a0) * 0.88f, 0), p1(std::sin(a1) * 0.88f, std::cos(a1) * 0.88f, 0);
        const glm::vec3 tip(std::sin(a0) * 1.12f, std::cos(a0) * 1.12f, 0);
        // One triangle for each face, at half the disc's thickness of 0.08. The sign of z also
        // gives the direction that the face points.
        for (float z : {0.04f, -0.04f})
            b.AddFlatTriangle(p0 + glm::vec3(0, 0, z), tip + glm::vec3(0, 0, z), p1 + glm::vec3(0, 0, z),
                              Platform::Colors::White, {0, 0, z});
    }
    // The hub is 0.2 thick against the disc's 0.08, so it stands out on both sides.
    b.Append(Art::Placed(Prim::Cylinder(0.22f, 0.2f, 10), {}, {90, 0, 0}));
    return b;
}

// A round cookie with a raised rim.
MeshBuilder Cookie() {
    MeshBuilder b = Prim::Cylinder(1.0f, 0.16f, 24);
    b.Append(Art::Placed(Prim::Torus(0.95f, 0.07f, 24, 5), {0, 0.06f, 0}));
    return b;
}

}  // namespace

ArtKit& ArtKit::Shared() {
    static ArtKit kit;
    return kit;
}

ArtKit::ArtKit() {
    using Art::Faceted;
    using Art::Placed;
    Meshes& m = meshes;
    m.head = Faceted(Prim::Sphere(0.24f, 10, 7), "Head");
    // The hair is slightly larger than the head but pushed back: its front reaches 0.255 - 0.045 =
    // 0.21, behind the head's 0.24, which leaves the face clear.
    m.hair = Faceted(Placed(Prim::Sphere(0.255f, 10, 6), {0, 0.05f, -0.045f}, {}, {1.0f, 0.85f, 1.0f}), "Hair");
    m.eye = Faceted(Prim::Sphere(0.035f, 6, 4), "Eye");
    m.torso = Faceted(Placed(Prim::Capsule(0.25f, 0.72f, 8, 2), {0, 0.3f, 0}, {}, {1.0f, 1.0f, 0.72f}), "Torso");
    // Limb capsules move down by a little less than half the length passed in, here 0.15 against
    // 0.18. The origin then lies near the upper end, so a joint there swings the limb from its
    // top.
    m.upperArm = Faceted(Placed(Prim::Capsule(0.075f, 0.36f, 6, 1), {0, -0.15f, 0}), "UpperArm");
    m.lowerArm = Faceted(Placed(Prim::Capsule(0.065f, 0.32f, 6, 1), {0, -0.13f, 0}), "LowerArm");
    m.hand = Faceted(Prim::Sphere(0.075f, 6, 4), "Hand");
    m.upperLeg = Faceted(Placed(Prim::Capsule(0.095f, 0.46f, 6, 1), {0, -0.2f, 0}), "UpperLeg");
    m.lowerLeg = Faceted(Placed(Prim::Capsule(0.085f, 0.44f, 6, 1), {0, -0.19f, 0}), "LowerLeg");
    m.shoe = Faceted(Placed(Prim::Box({0.16f, 0.1f, 0.28f}), {0, -0.02f, 0.05f}), "Shoe");
    {
        // A quad on the back, facing -z, with texture coordinates for one number cell.
        MeshBuilder plate;
        // The plate measures 0.26 by 0.13, the same 2:1 shape as a 64 by 32 texel number cell, so
        // the digits are not stretched.
        const glm::vec3 n{0, 0, -1};
        // Seen from behind, -x is on the viewer's left: the cell reads left to right from there.
        const uint32_t a = plate.AddVertex({-0.13f, -0.065f, 0}, n, {0, 0});
        plate.AddVertex({-0.13f, 0.065f, 0}, n, {0, 1});
        plate.AddVertex({0.13f, 0.065f, 0}, n, {1, 1});
        plate.AddVertex({0.13f, -0.065f, 0}, n, {1, 0});
        plate.AddTriangleFacing(a, a + 1, a + 2, n);
        plate.AddTriangleFacing(a, a + 2, a + 3, n);
        m.numberPlate = plate.ToMesh("NumberPlate");
    }
    m.cube = Faceted(Prim::Box(), "Cube");
    m.plane = Prim::Plane(1, 1).ToMesh("Plane");
    m.cylinder = Faceted(Prim::Cylinder(0.5f, 1.0f, 10), "Cylinder");
    m.sphere = Faceted(Prim::Sphere(0.5f, 10, 7), "Sphere");
    m.disc = Faceted(Prim::Cylinder(0.5f, 0.05f, 16), "Disc");

    m.dollDress = Faceted(Prim::Cone(1.55f, 3.4f, 12), "DollDress");
    m.dollTorso = Faceted(Placed(Prim::Capsule(0.85f, 2.1f, 10, 3), {}, {}, {1.0f, 1.0f, 0.8f}), "DollTorso");
    m.dollHead = Faceted(Prim::Sphere(1.0f, 14, 10), "DollHead");
    m.dollHair = Faceted(Placed(Prim::Sphere(1.07f, 14, 9), {0, 0.08f, -0.14f}), "DollHair");
    m.dollBun = Faceted(Prim::Sphere(0.42f, 10, 6), "DollBun");
    m.dollBangs = Faceted(Placed(Prim::Box({1.6f, 0.42f, 0.5f}), {}, {-12, 0, 0}), "DollBangs");
    m.dollLeg = Faceted(Placed(Prim::Capsule(0.26f, 2.2f, 8, 2), {0, -1.0f, 0}), "DollLeg");
    m.dollArm = Faceted(Placed(Prim::Capsule(0.24f, 2.2f, 8, 2), {0, -1.0f, 0}), "DollArm");

    m.sawBlade = Faceted(SawBlade(), "SawBlade");
    m.laserPost = Faceted(Prim::Cylinder(0.18f, 2.4f, 8), "LaserPost");
    m.laserCap = Faceted(Prim::Sphere(0.26f, 8, 5), "LaserCap");
    m.cookie = Faceted(Cookie(), "Cookie");
    {
        // Three shrinking cones share one builder and so become one mesh. A seven-sided cone
        // repeats every 51.4 degrees, so turning each layer 25 degrees from the one below sets its
        // edges about midway between that layer's.
        MeshBuilder tree = Placed(Prim::Cone(1.3f, 1.9f, 7), {0, 0, 0});
        tree.Append(Placed(Prim::Cone(1.0f, 1.6f, 7), {0, 1.1f, 0}, {0, 25, 0}));
        tree.Append(Placed(Prim::Cone(0.7f, 1.3f, 7), {0, 2.1f, 0}, {0, 50, 0}));
        m.treeTop = Faceted(tree, "TreeTop");
    }
    m.trunk = Faceted(Prim::Cylinder(0.22f, 1.2f, 6), "Trunk");
    m.rock = Faceted(Placed(Prim::Sphere(0.6f, 6, 4), {}, {10, 30, 0}, {1.3f, 0.7f, 1.0f}), "Rock");

    Materials& t = materials;
    // White, so each runner's tint is its tracksuit colour.
    t.tracksuit = Mat("Tracksuit", Platform::Colors::White);
    t.skin = Mat("Skin", Palette::Skin);
    t.hair = Mat("Hair", Palette::Hair);
    // Eyes have the hair colour but their own material, so recolouring one leaves the other alone.
    // Gate and wall are kept apart in the same way.
    t.eyes = Mat("Eyes", Palette::Hair);
    t.shoe = Mat("Shoe", Palette::Shoe);
    t.number = Mat("Number", Platform::Colors::White);
    t.number->mainTexture = ArtTextures::NumberAtlas();
    // The scale shrinks the texture window to one cell of the atlas; which number shows then
    // depends on the texture offset, from NumberCellOffset.
    t.number->mainTextureScale = ArtTextures::NumberCellScale();
    // Texels below half opacity are dropped, which cuts out the digits without needing a blended
    // material.
    t.number->alphaCutoff = 0.5f;
    t.number->lit = false;

    t.track = Mat("Track", Platform::Colors::White);
    t.track->mainTexture = ArtTextures::TrackTiles();
    t.wall = Mat("Wall", Palette::Wall);
    t.wallTrim = Mat("WallTrim", Palette::WallDark);
    t.ground = Mat("Ground", Palette::Sand);
    t.gate = Mat("Gate", Palette::Wall);
    t.startLine = Mat("StartLine", Platform::Colors::White);
    t.startLine->mainTexture = ArtTextures::Stripes(Palette::Start, Platform::Colors::White);
    t.finishLine = Mat("FinishLine", Platform::Colors::White);
    t.finishLine->mainTexture = ArtTextures::Stripes(Palette::Finish, Platform::Colors::White);
    // Stripes a unit wide across a track about 14 wide.
    t.startLine->mainTextureScale = t.finishLine->mainTextureScale = {7.0f, 0.6f};

    t.dollDress = Mat("DollDress", Palette::DollDress);
    t.dollShirt = Mat("DollShirt", Palette::DollShirt);
    t.dollHair = Mat("DollHair", Palette::DollHair);
    t.dollSkin = Mat("DollSkin", Palette::Skin);
    t.dollSock = Mat("DollSock", Palette::DollSock);
    t.dollShoe = Mat("DollShoe", Palette::DollShoe);
    t.dollCheek = Mat("DollCheek", Platform::Colors::Hex(0xF59AA0));

    t.steel = Mat("Steel", Palette::Steel);
    t.steelDark = Mat("SteelDark", Palette::SteelDark);
    t.laserGlow = Glow("LaserGlow", Palette::Laser);
    t.laserBeam = Glow("LaserBeam", Palette::Laser);
    // Additive blending brightens what lies behind the beam. With depth writes off, the beam does
    // not block things drawn after it.
    t.laserBeam->blend = Platform::BlendMode::Additive;
    t.laserBeam->depthWrite = false;
    t.laserBeam->mainTexture = ArtTextures::BeamGlow();
    t.glass = Mat("Glass", Palette::Glass);
    // The blend takes its opacity from the colour's alpha, 0.45 here and 0.55 for the fake pane.
    // Panes write no depth, so one pane does not cut out another drawn later behind it.
    t.glass->blend = Platform::BlendMode::Transparent;
    t.glass->depthWrite = false;
    t.glass->emissionColor = Platform::Colors::Hex(0x1A3340);
    // A fake pane is a little milkier than a solid one; its cracks are what really gives it away.
    t.glassFake = Mat("GlassFake", Platform::Colors::Hex(0xD8F4FF, 0.55f));
    t.glassFake->blend = Platform::BlendMode::Transparent;
    t.glassFake->depthWrite = false;
    t.glassFake->emissionColor = Platform::Colors::Hex(0x22404C);
    t.cookie = Mat("Cookie", Palette::Cookie);
    t.cookieStamp = Mat("CookieStamp", Palette::CookieDark);
    t.leaf = Mat("Leaf", Palette::Leaf);
    t.trunk = Mat("Trunk", Palette::Trunk);
    t.rock = Mat("Rock", Platform::Colors::Hex(0xB8B2A8));
    t.particle = Mat("Particle", Platform::Colors::White);
    t.particle->mainTexture = ArtTextures::SoftDisc();
    // Unlit, so particles keep their given colour whichever way the sun points.
    t.particle->lit = false;
    t.particle->blend = Platform::BlendMode::Transparent;
    t.particle->depthWrite = false;
}

}  // namespace Doll
