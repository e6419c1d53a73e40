/*
 * Builds the body outfits and pets out of primitive solids, each as a list of tinted mesh pieces.
 * BuildBodies and BuildPets fill arrays indexed by the kind's enum value, and SkinLooks holds both
 * results, which Shared creates once and hands out by reference. A piece has one mesh and one
 * colour, so parts of the same colour are joined into one piece even when they sit far apart, and
 * another colour needs another piece.
 */
#include "presentation/art/SkinLooks.h"

#include <cmath>
#include <string>

#include "platform/render/Primitives.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"

namespace Doll {

using Art::Placed;
using Platform::MeshBuilder;
using Platform::Colors::Hex;
namespace Prim = Platform::Primitives;

namespace {

using Piece = SkinLooks::Piece;

// The same shape on both sides of the body (x mirrored).
MeshBuilder Pair(const MeshBuilder& shape, const glm::vec3& at, const glm::vec3& euler = {}) {
    // Mirroring in x keeps a turn about x and reverses turns about y and z. A shape at x 0.1
    // turned 20 degrees about z gets a twin at x -0.1 turned -20. Only the placement is mirrored,
    // not the shape's own vertices.
    return Art::Join({Placed(shape, {-at.x, at.y, at.z}, {euler.x, -euler.y, -euler.z}), Placed(shape, at, euler)});
}

// The name goes to the mesh, while the colour stays beside it in the piece, so recolouring a piece
// leaves its geometry alone.
Piece Make(MeshBuilder shape, const std::string& name, Platform::Color color) {
    return {Art::Faceted(std::move(shape), name), color};
}

// The torso is about 0.5 wide, from y -0.06 to 0.66, its front at z 0.18 and its back at -0.18.
std::array<std::vector<Piece>, kBodyKinds> BuildBodies() {
    // A kind that gets no assignment below keeps an empty list, which means nothing is worn over
    // the torso.
    std::array<std::vector<Piece>, kBodyKinds> b{};
    // The enum value is the index and is not range-checked, so the values must run from 0 to
    // kBodyKinds - 1.
    auto at = [&](BodyType t) -> std::vector<Piece>& { return b[static_cast<size_t>(t)]; };
    // The button centres lie at z 0.19 and 0.185, just beyond the chest at 0.18, so they stand out
    // instead of sinking in.
    at(BodyType::Captain) = {
        Make(Pair(Prim::Box({0.17f, 0.04f, 0.16f}), {0.25f, 0.64f, 0}), "BodyCaptainEpaulettes", Palette::Gold),
        Make(Art::Join({Placed(Prim::Sphere(0.025f, 6, 4), {0, 0.46f, 0.19f}),
                        Placed(Prim::Sphere(0.025f, 6, 4), {0, 0.34f, 0.19f}),
                        Placed(Prim::Sphere(0.025f, 6, 4), {0, 0.22f, 0.185f})}),
             "BodyCaptainButtons", Palette::Gold)};
    // The belt is a round cylinder squashed in z to follow the flatter torso: 0.27 clears the half
    // width of 0.25, and 0.27 * 0.74 = 0.2 clears the half depth of 0.18.
    at(BodyType::Mechanic) = {
        Make(Placed(Prim::Cylinder(0.27f, 0.08f, 12), {0, 0.04f, 0}, {}, {1, 1, 0.74f}), "BodyMechanicBelt",
             Hex(0x6B4A2E)),
        Make(Art::Join({Placed(Prim::Box({0.05f, 0.22f, 0.03f}), {0.2f, -0.04f, 0.15f}, {0, 0, 12}),
                        Placed(Prim::Torus(0.04f, 0.015f, 10, 4), {0.22f, 0.08f, 0.15f}, {90, 0, 0})}),
             "BodyMechanicWrench", Hex(0xB7C0C7))};
    // The pack is 0.16 deep around z -0.25, so its near face at -0.17 reaches just inside the back
    // at -0.18 and leaves no gap. The roll is turned 90 degrees about z to lie across it.
    at(BodyType::Military) = {
        Make(Placed(Prim::Box({0.36f, 0.42f, 0.16f}), {0, 0.34f, -0.25f}), "BodyMilitaryPack", Hex(0x3F4A26)),
        Make(Placed(Prim::Cylinder(0.07f, 0.38f, 8), {0, 0.6f, -0.25f}, {0, 0, 90}), "BodyMilitaryRoll",
             Hex(0x8A7B4E))};
    at(BodyType::Doctor) = {Make(Placed(Prim::Torus(0.15f, 0.018f, 14, 4), {0, 0.56f, 0.06f}, {-25, 0, 0}),
                                 "BodyDoctorStethoscope", Hex(0x2B2D42)),
                            Make(Art::Join({Placed(Prim::Box({0.12f, 0.035f, 0.02f}), {-0.1f, 0.42f, 0.19f}),
                                            Placed(Prim::Box({0.035f, 0.12f, 0.02f}), {-0.1f, 0.42f, 0.19f})}),
                                 "BodyDoctorCross", Hex(0xD7263D))};
    // The layers step forward so that no two front faces coincide: shirt at z 0.19, tie at 0.205,
    // knot at 0.2075.
    at(BodyType::BlackSuit) = {
        Make(Placed(Prim::Box({0.16f, 0.28f, 0.02f}), {0, 0.5f, 0.18f}), "BodyBlackSuitShirt", Hex(0xF5F5F5)),
        Make(Art::Join({Placed(Prim::Box({0.06f, 0.24f, 0.02f}), {0, 0.44f, 0.195f}),
                        Placed(Prim::Box({0.08f, 0.05f, 0.025f}), {0, 0.6f, 0.195f})}),
             "BodyBlackSuitTie", Hex(0xC1121F))};
    at(BodyType::WhiteSuit) = {
        Make(Pair(Placed(Prim::Cone(0.045f, 0.09f, 6), {}, {0, 0, 90}), {0.09f, 0.6f, 0.19f}), "BodyWhiteSuitBow",
             Hex(0x1D1A26)),
        Make(Placed(Prim::Sphere(0.05f, 8, 5), {-0.14f, 0.5f, 0.17f}), "BodyWhiteSuitRose", Hex(0xD7263D))};
    // The buckle is centred at z 0.2, where the squashed belt ends (0.27 * 0.74). It shares a
    // piece with the collar ring at y 0.65 because both are gold.
    at(BodyType::Santa) = {
        Make(Art::Join({Placed(Prim::Cylinder(0.27f, 0.08f, 12), {0, 0.1f, 0}, {}, {1, 1, 0.74f}),
                        Placed(Prim::Cylinder(0.262f, 0.07f, 12), {0, -0.05f, 0}, {}, {1, 1, 0.8f})}),
             "BodySantaBelt", Hex(0x1D1A26)),
        Make(Art::Join({Placed(Prim::Box({0.1f, 0.09f, 0.03f}), {0, 0.1f, 0.2f}),
                        Placed(Prim::Cylinder(0.27f, 0.05f, 12), {0, 0.65f, 0}, {}, {1, 1, 0.8f})}),
             "BodySantaTrim", Palette::Gold)};
    // Tilted by 38 degrees, the 0.78 long sash spans about 0.48 across and 0.61 up, which nearly
    // fills the 0.5 wide torso from side to side.
    at(BodyType::Nian) = {
        Make(Placed(Prim::Box({0.09f, 0.78f, 0.03f}), {0, 0.32f, 0.19f}, {0, 0, 38}), "BodyNianSash", Palette::Gold),
        Make(Placed(Prim::Cone(0.3f, 0.12f, 10), {0, 0.6f, 0}, {}, {1, 1, 0.8f}), "BodyNianCollar", Hex(0xD7263D))};
    at(BodyType::Poppy) = {Make(Pair(Placed(Prim::Cone(0.07f, 0.12f, 6), {}, {0, 0, 90}), {0.12f, 0.56f, 0.19f}),
                                "BodyPoppyBow", Hex(0xFFD1E3)),
                           Make(Placed(Prim::Sphere(0.04f, 6, 4), {0, 0.56f, 0.2f}), "BodyPoppyKnot", Hex(0xFF4F8B))};
    return b;
}

// A little crew member: a capsule with a visor and a backpack.
std::vector<Piece> Crew(const char* name, Platform::Color suit) {
    // The prefix keeps the mesh names of the two crew pets apart.
    const std::string n = name;
    // The visor's half depth is 0.1 * 0.6 = 0.06, so from z 0.12 it reaches 0.18 and shows 0.02 in
    // front of the 0.16 capsule.
    return {
        Make(Art::Join({Placed(Prim::Capsule(0.16f, 0.46f, 10, 2), {0, 0.27f, 0}),
                        Placed(Prim::Box({0.18f, 0.22f, 0.12f}), {0, 0.27f, -0.16f}),
                        Pair(Prim::Cylinder(0.06f, 0.12f, 6), {0.08f, 0.05f, 0})}),
             n + "Body", suit),
        Make(Placed(Prim::Sphere(0.1f, 10, 6), {0, 0.36f, 0.12f}, {}, {1.2f, 0.7f, 0.6f}), n + "Visor", Hex(0x9FE8FF))};
}

// A four-legged animal: body, head, ears or antlers, legs and tail.
std::vector<Piece> FourLegs(const char* name, Platform::Color coat, float legLength, bool antlers) {
    const std::string n = name;
    // Height of the body's centre, from which the head, nose, tail and ears or antlers are placed.
    // It is 0.22 for legs of 0.12 and 0.3 for legs of 0.2, so longer legs lift the whole animal.
    const float y = legLength + 0.1f;
    // The body's underside is at legLength + 0.01 and the legs end at legLength + 0.02, so they
    // overlap slightly and no gap opens at any leg length. The antlers flag also picks the nose
    // colour.
    std::vector<Piece> p = {
        Make(Art::Join({Placed(Prim::Box({0.2f, 0.18f, 0.38f}), {0, y, 0}),
                        Placed(Prim::Sphere(0.12f, 10, 6), {0, y + 0.14f, 0.22f}),
                        Pair(Prim::Cylinder(0.035f, legLength + 0.04f, 6), {0.07f, legLength * 0.5f, 0.13f}),
                        Pair(Prim::Cylinder(0.035f, legLength + 0.04f, 6), {0.07f, legLength * 0.5f, -0.13f}),
                        Placed(Prim::Cone(0.04f, 0.16f, 6), {0, y + 0.04f, -0.19f}, {-120, 0, 0})}),
             n + "Body", coat),
        Make(Placed(Prim::Sphere(0.035f, 6, 4), {0, y + 0.12f, 0.34f}), n + "Nose",
             antlers ? Hex(0xD7263D) : Hex(0x1D1A26))};
    if (antlers)
        p.push_back(
            Make(Art::Join({Pair(Placed(Prim::Cone(0.025f, 0.2f, 5), {}, {0, 0, -25}), {0.06f, y + 0.24f, 0.18f}),
                            Pair(Placed(Prim::Cone(0.02f, 0.1f, 5), {}, {0, 0, -70}), {0.1f, y + 0.33f, 0.18f})}),
                 n + "Antlers", Hex(0x9A6A45)));
    else
        p.push_back(Make(Pair(Prim::Box({0.05f, 0.12f, 0.08f}), {0.1f, y + 0.18f, 0.2f}, {0, 0, 20}), n + "Ears",
                         Hex(0x7A4E2D)));
    return p;
}

// Fills the pet table the same way as the bodies, but in a space whose y 0 is the ground. The crew
// and four-legged pets share builders, and the others are put together in place.
std::array<std::vector<Piece>, kPetKinds> BuildPets() {
    std::array<std::vector<Piece>, kPetKinds> p{};
    auto at = [&](PetType t) -> std::vector<Piece>& { return p[static_cast<size_t>(t)]; };
    // Squashing the 0.2 sphere to 0.6 in y gives a half height of 0.12, equal to its centre's
    // height, so the slug rests exactly on the ground.
    at(PetType::BrainSlug) = {
        Make(Placed(Prim::Sphere(0.2f, 12, 7), {0, 0.12f, 0}, {}, {1.0f, 0.6f, 1.5f}), "PetBrainSlugBody",
             Hex(0xF58AA8)),
        Make(Art::Join({Pair(Placed(Prim::Cylinder(0.015f, 0.2f, 5), {}, {15, 0, 15}), {0.06f, 0.28f, 0.16f}),
                        Pair(Prim::Sphere(0.04f, 6, 4), {0.09f, 0.38f, 0.19f})}),
             "PetBrainSlugEyes", Hex(0xFFF6E5))};
    at(PetType::Crew) = Crew("PetCrew", Hex(0xD7263D));
    at(PetType::CrewSanta) = Crew("PetCrewSanta", Hex(0xFAFAFA));
    // The hat must be added after the assignment above, which replaces the whole list. Leaning
    // back 12 degrees, the 0.22 tall cone ends near y 0.695, z -0.046, and the bobble sits there.
    at(PetType::CrewSanta)
        .push_back(Make(Art::Join({Placed(Prim::Cone(0.13f, 0.22f, 8), {0, 0.48f, 0}, {-12, 0, 0}),
                                   Placed(Prim::Sphere(0.035f, 6, 4), {0, 0.69f, -0.05f})}),
                        "PetCrewSantaHat", Hex(0xD7263D)));
    at(PetType::Dog) = FourLegs("PetDog", Hex(0xB97D55), 0.12f, false);
    at(PetType::ReinDeer) = FourLegs("PetReinDeer", Hex(0x9A6A45), 0.2f, true);
    // The feet span y 0 to 0.1 and run into the body, which starts at 0.09. The eyes reach z
    // 0.095, just past the head's front at 0.08.
    at(PetType::Robo) = {Make(Art::Join({Placed(Prim::Box({0.24f, 0.22f, 0.18f}), {0, 0.2f, 0}),
                                         Placed(Prim::Box({0.2f, 0.16f, 0.16f}), {0, 0.42f, 0}),
                                         Pair(Prim::Box({0.06f, 0.1f, 0.08f}), {0.07f, 0.05f, 0}),
                                         Placed(Prim::Cylinder(0.012f, 0.12f, 5), {0, 0.56f, 0})}),
                              "PetRoboBody", Hex(0xC4CCD6)),
                         Make(Art::Join({Pair(Prim::Box({0.05f, 0.03f, 0.02f}), {0.05f, 0.44f, 0.085f}),
                                         Placed(Prim::Sphere(0.03f, 6, 4), {0, 0.63f, 0})}),
                              "PetRoboLights", Hex(0x3DDC84))};
    at(PetType::StickMan) = {
        Make(Art::Join({Placed(Prim::Cylinder(0.02f, 0.24f, 5), {0, 0.3f, 0}),
                        Pair(Placed(Prim::Cylinder(0.018f, 0.22f, 5), {}, {0, 0, 20}), {0.05f, 0.09f, 0}),
                        Pair(Placed(Prim::Cylinder(0.018f, 0.2f, 5), {}, {0, 0, 60}), {0.09f, 0.34f, 0})}),
             "PetStickManLimbs", Hex(0x1D1A26)),
        Make(Placed(Prim::Sphere(0.07f, 8, 5), {0, 0.5f, 0}), "PetStickManHead", Hex(0x1D1A26))};
    // The disc is flattened to a half height of 0.066 around y 0.3. The dome is centred at 0.37,
    // near the disc's top, so about its upper half shows.
    at(PetType::UFO) = {
        Make(Placed(Prim::Sphere(0.3f, 14, 6), {0, 0.3f, 0}, {}, {1.0f, 0.22f, 1.0f}), "PetUFODisc", Palette::Steel),
        Make(Placed(Prim::Sphere(0.13f, 10, 6), {0, 0.37f, 0}, {}, {1.0f, 0.8f, 1.0f}), "PetUFODome", Hex(0x3DDC84)),
        Make(
            [] {
                MeshBuilder lights;
                for (int i = 0; i < 8; ++i) {
                    // Eight lights stand 45 degrees apart: i = 2 gives x 0, z 0.27. The loop stops
                    // at 315 degrees, so none lands on the first.
                    const float a = 6.2831853f * static_cast<float>(i) / 8.0f;
                    lights.Append(
                        Placed(Prim::Sphere(0.025f, 5, 3), {0.27f * std::cos(a), 0.29f, 0.27f * std::sin(a)}));
                }
                return lights;
            }(),
            "PetUFOLights", Palette::Gold)};
    return p;
}

}  // namespace

// The first call builds every mesh, and later calls return the same object, so references to its
// pieces stay valid until the program shuts down.
const SkinLooks& SkinLooks::Shared() {
    static const SkinLooks looks;
    return looks;
}

// Neither table reads the other, so the order in which they are built does not matter.
SkinLooks::SkinLooks() : bodies(BuildBodies()), pets(BuildPets()) {}

}  // namespace Doll
