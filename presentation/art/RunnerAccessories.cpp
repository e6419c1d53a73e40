/*
 * Models the wearable pieces in code and keeps them in one shared kit. The first call to Shared()
 * runs the constructor, which fills the hat table through BuildHats, shapes the crown and the
 * target mark, and creates their materials. Placement is baked into the hat meshes by Placed, so a
 * hat needs no offset of its own once it hangs on the hat point. Colours travel beside the hat
 * meshes as tints for the one white accessory material.
 */
#include "presentation/art/RunnerAccessories.h"

#include <cmath>

#include "platform/render/Primitives.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"

namespace Doll {

using Art::Faceted;
using Art::Join;
using Art::Placed;
using Platform::MeshBuilder;
using Platform::Colors::Hex;
namespace Prim = Platform::Primitives;

namespace {

// Takes the shape by value so it can be moved into Faceted. The colour is returned next to the
// mesh for the renderer's tint.
RunnerAccessories::HatPiece Piece(MeshBuilder shape, const char* name, Platform::Color color) {
    return {Faceted(std::move(shape), name), color};
}

// Hats sit on the head's hat point (the top of the head), the face towards +z.
std::array<RunnerAccessories::Hat, kHatKinds> BuildHats() {
    // Value-initialized, so a hat kind without an entry below keeps null meshes, which means
    // nothing to draw.
    std::array<RunnerAccessories::Hat, kHatKinds> h{};
    // The enum value is the index, so HatType values must stay below kHatKinds.
    auto at = [&](HatType t) -> RunnerAccessories::Hat& { return h[static_cast<size_t>(t)]; };
    // The brim is a disc pushed forward: it reaches z = 0.12 + 0.2 * 0.9 = 0.30 while the cap ends
    // at 0.24, so it shows as a peak at the front and hides inside the cap behind.
    at(HatType::Captain) = {Piece(Placed(Prim::Cylinder(0.24f, 0.14f, 12), {0, 0.03f, 0}), "HatCaptain", Hex(0xF4F4F4)),
                            Piece(Placed(Prim::Cylinder(0.2f, 0.03f, 12), {0, -0.03f, 0.12f}, {}, {1, 1, 0.9f}),
                                  "HatCaptainBrim", Hex(0x1D2B53))};
    at(HatType::Hard) = {Piece(Placed(Prim::Sphere(0.26f, 10, 6), {0, -0.02f, 0}, {}, {1, 0.7f, 1}), "HatHard",
                               Hex(0xFFC93C)),
                         Piece(Placed(Prim::Cylinder(0.3f, 0.03f, 12), {0, -0.06f, 0}), "HatHardBrim", Hex(0xE3A51A))};
    // The brim spans z = -0.35 to -0.17. It starts inside the dome, whose radius is 0.23, so no
    // gap opens at the back.
    at(HatType::Backward) = {Piece(Placed(Prim::Sphere(0.23f, 10, 6), {0, -0.03f, 0}, {}, {1, 0.6f, 1}),
                                   "HatBackward", Hex(0xE8417A)),
                             Piece(Placed(Prim::Box({0.26f, 0.03f, 0.18f}), {0, -0.06f, -0.26f}), "HatBackwardBrim",
                                   Hex(0xC9577A))};
    at(HatType::Plunger) = {Piece(Placed(Prim::Cone(0.17f, 0.14f, 10), {0, -0.04f, 0}), "HatPlunger", Hex(0xD7263D)),
                            Piece(Placed(Prim::Cylinder(0.035f, 0.42f, 6), {0, 0.28f, 0}), "HatPlungerStick",
                                  Hex(0x9A6A45))};
    at(HatType::ToiletPaper) = {
        Piece(Placed(Prim::Cylinder(0.15f, 0.24f, 12), {0, 0.08f, 0}), "HatToiletPaper", Hex(0xFAFAFA)), {}};
    // The hat point is 0.2 above the head joint, so y = -0.28 lands 0.08 below that joint, under
    // the eyes, which BuildRunner puts at 0.03.
    at(HatType::MedicalMask) = {
        Piece(Placed(Prim::Box({0.3f, 0.14f, 0.06f}), {0, -0.28f, 0.21f}), "HatMedicalMask", Hex(0x8ED1F0)), {}};
    at(HatType::Egg) = {
        Piece(Placed(Prim::Sphere(0.16f, 10, 7), {0, 0.1f, 0}, {}, {1, 1.3f, 1}), "HatEgg", Hex(0xFFF6E5)), {}};
    at(HatType::SkiGoggle) = {
        Piece(Placed(Prim::Box({0.34f, 0.1f, 0.08f}), {0, -0.14f, 0.2f}), "HatSkiGoggle", Hex(0x4FC3F7)),
        Piece(Placed(Prim::Cylinder(0.23f, 0.05f, 12), {0, -0.14f, 0}), "HatSkiGoggleBand", Hex(0x1D1A26))};
    // The ribbon is 0.02 larger than the box across and in height, so it stands out by 0.01 on
    // those faces instead of sharing their planes.
    at(HatType::XmasGift) = {Piece(Placed(Prim::Box({0.3f, 0.26f, 0.3f}), {0, 0.1f, 0}), "HatXmasGift", Hex(0xD7263D)),
                             Piece(Placed(Prim::Box({0.32f, 0.28f, 0.07f}), {0, 0.1f, 0}), "HatXmasGiftRibbon",
                                   Palette::Gold)};
    // Opposite turns about z lean the two horns outwards. They share a colour, so they are joined
    // into one mesh and the second piece stays empty.
    at(HatType::ReindeerHorn) = {
        Piece(Join({Placed(Prim::Cone(0.05f, 0.3f, 6), {-0.14f, 0, 0}, {0, 0, 20}),
                    Placed(Prim::Cone(0.05f, 0.3f, 6), {0.14f, 0, 0}, {0, 0, -20})}),
              "HatReindeerHorn", Hex(0x9A6A45)),
        {}};
    // The cone tips back by 12 degrees, which puts its point near y = -0.02 + 0.38 * cos 12 = 0.35
    // and z = -0.38 * sin 12 = -0.08. The ball is set there, so a change of tilt or height must
    // move it too.
    at(HatType::XmasHat) = {Piece(Placed(Prim::Cone(0.22f, 0.38f, 10), {0, -0.02f, 0}, {-12, 0, 0}), "HatXmas",
                                  Hex(0xD7263D)),
                            Piece(Join({Placed(Prim::Cylinder(0.24f, 0.06f, 12), {0, -0.02f, 0}),
                                        Placed(Prim::Sphere(0.06f, 6, 4), {0, 0.36f, -0.08f})}),
                                  "HatXmasTrim", Hex(0xFAFAFA))};
    // The nose cone is turned 90 degrees about x to point along +z, and starts at 0.18, a little
    // inside the ball of radius 0.2.
    at(HatType::Snowman) = {Piece(Placed(Prim::Sphere(0.2f, 10, 7), {0, 0.12f, 0}), "HatSnowman", Hex(0xFAFAFA)),
                            Piece(Placed(Prim::Cone(0.03f, 0.12f, 6), {0, 0.12f, 0.18f}, {90, 0, 0}), "HatSnowmanNose",
                                  Hex(0xF39A2B))};
    at(HatType::Pine) = {Piece(Join({Placed(Prim::Cone(0.2f, 0.25f, 8), {0, 0, 0}),
                                     Placed(Prim::Cone(0.15f, 0.22f, 8), {0, 0.15f, 0})}),
                               "HatPine", Palette::Leaf),
                         {}};
    at(HatType::Nian) = {Piece(Placed(Prim::Cylinder(0.25f, 0.16f, 8), {0, 0.03f, 0}), "HatNian", Hex(0xD7263D)),
                         Piece(Join({Placed(Prim::Cone(0.05f, 0.18f, 6), {-0.12f, 0.1f, 0}),
                                     Placed(Prim::Cone(0.05f, 0.18f, 6), {0.12f, 0.1f, 0})}),
                               "HatNianHorns", Palette::Gold)};
    return h;
}

MeshBuilder CrownShape() {
    MeshBuilder crown = Prim::Cylinder(0.17f, 0.1f, 10);
    constexpr int kPoints = 5;
    for (int i = 0; i < kPoints; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kPoints;
        // Five spikes stand 72 degrees apart. The band's top is at 0.05 and the spikes start at
        // 0.04, so they sink into it and leave no seam.
        crown.Append(Placed(Prim::Cone(0.05f, 0.14f, 5), {0.15f * std::cos(a), 0.04f, 0.15f * std::sin(a)}));
    }
    return crown;
}

Platform::MaterialPtr Metal(const char* name, Platform::Color color) {
    auto m = Platform::Material::Create(name, color);
    // A third of its own colour as glow keeps the metal readable where little light falls on it.
    m->emissionColor = color * 0.35f;
    return m;
}

}  // namespace

// The function-local static is built once, on the first call, and lives until the program ends, so
// callers may keep the reference.
const RunnerAccessories& RunnerAccessories::Shared() {
    static const RunnerAccessories kit;
    return kit;
}

RunnerAccessories::RunnerAccessories() {
    hats = BuildHats();
    crown = Faceted(CrownShape(), "Crown");
    // Indexed by place minus one, so the order must stay gold, silver, bronze.
    crownMaterials = {Metal("CrownGold", Palette::Gold), Metal("CrownSilver", Palette::Steel),
                      Metal("CrownBronze", Hex(0xCD7F32))};
    // A ring in the x-y plane: turned to the camera's angles it faces the screen.
    targetMark = Faceted(Placed(Prim::Torus(0.32f, 0.05f, 20, 6), {}, {90, 0, 0}), "TargetMark");
    // This is the art kit's own material, not a copy: a change to the laser glow shows on the
    // target mark too.
    targetMaterial = ArtKit::Shared().materials.laserGlow;
    accessory = Platform::Material::Create("Accessory", Platform::Colors::White);
}

}  // namespace Doll
