/*
 * Builds the basic course pieces out of child objects, colliders and shared art. A builder reads
 * its sizes from the piece's params, falling back on defaults, hangs a root under the given parent
 * and returns it for the caller to place. The start area and the goal get their floor from
 * CourseKit::Track, which in turn adds a CourseKit::FallOut volume when asked. The register
 * functions at the end tie the builders to the kind names, and must have run before a kind can be
 * built by name.
 */
#include "assembly/course/CourseKit.h"

#include <map>

#include "assembly/hazards/BridgeGatePieces.h"
#include "assembly/hazards/DollTrapPieces.h"
#include "assembly/stations/StationPieces.h"
#include "game/course/PieceKit.h"
#include "game/hazards/Goal.h"
#include "game/hazards/LoseCheck.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/util/Log.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"
#include "presentation/art/Props.h"

namespace Doll {
namespace {

using Art::AddPart;
using Platform::GameObject;
using Platform::Transform;

struct CourseMaterials {
    Platform::MaterialPtr edge, side, tableTop, tableLeg, gold, silver, bronze, podium, arch, banner;
};

// Made on the first call and kept for the rest of the program, so all pieces share one set. The
// art kit must be usable by then, since three of the looks are taken from it.
const CourseMaterials& Materials() {
    static const CourseMaterials m = [] {
        CourseMaterials c;
        // The theme colours the course through the shared ones: the edges take the gates' accent, the slab's
        // sides the walls' trim, the arches the walls.
        const ArtKit::Materials& kit = ArtKit::Shared().materials;
        c.edge = kit.gate;
        c.side = kit.wallTrim;
        c.tableTop = Platform::Material::Create("TableTop", Platform::Colors::Hex(0x8E5FD6));
        c.tableLeg = Platform::Material::Create("TableLeg", Platform::Colors::Hex(0x4B3A73));
        c.gold = Platform::Material::Create("PodiumGold", Palette::Gold);
        c.silver = Platform::Material::Create("PodiumSilver", Palette::Steel);
        c.bronze = Platform::Material::Create("PodiumBronze", Platform::Colors::Hex(0xD08A4E));
        c.podium = Platform::Material::Create("Podium", Platform::Colors::Hex(0xFFFFFF));
        c.arch = kit.wall;
        c.banner = Platform::Material::Create("Banner", Palette::Finish);
        return c;
    }();
    return m;
}

// The child is made in the parent's own scene, whichever that is, before it is attached.
GameObject* NewChild(Transform& parent, std::string name) {
    GameObject* g = parent.gameObject()->scene()->CreateObject(std::move(name));
    g->transform().SetParent(&parent, false);
    return g;
}

// A floor whose texture repeats every two units, made once per size.
Platform::MeshPtr FloorMesh(float width, float length) {
    static std::map<std::pair<int, int>, Platform::MeshPtr> meshes;
    // The key is the size in whole hundredths, as floats make poor map keys: 8 by 20 gives {800,
    // 2000}. Sizes that differ by less than a hundredth can therefore share the mesh of whichever
    // was asked for first.
    Platform::MeshPtr& mesh = meshes[{static_cast<int>(width * 100), static_cast<int>(length * 100)}];
    if (!mesh) {
        Platform::MeshBuilder b = Platform::Primitives::Plane(width, length, 1, 1);
        // A floor of 8 by 20 gets its texture 4 times across and 10 times along, so the pattern
        // keeps its scale on every size of track.
        b.ScaleUVs({width / 2.0f, length / 2.0f});
        mesh = b.ToMesh("CourseFloor");
    }
    return mesh;
}

// An arch across the track at the piece's origin: two pillars and a banner.
void Arch(Transform& parent, float width, const Platform::MaterialPtr& banner) {
    const ArtKit& kit = ArtKit::Shared();
    const CourseMaterials& m = Materials();
    // At width 8 the pillars stand at x = -4.5 and 4.5, covering 4.2 to 4.8 on each side, so they
    // leave the full track free. The banner is 9.6 wide and ends flush with their outer faces.
    for (float s : {-1.0f, 1.0f})
        AddPart(parent, "Pillar", kit.meshes.cube, m.arch, {s * (width * 0.5f + 0.5f), 2.0f, 0}, {}, {0.6f, 4.0f, 0.6f});
    AddPart(parent, "Banner", kit.meshes.cube, banner, {0, 4.2f, 0}, {}, {width + 1.6f, 0.9f, 0.3f});
}

GameObject* BuildTrack(const PieceParams& p, Transform& parent) {
    return CourseKit::Track(parent, p.Float("width", CourseKit::kTrackWidth), p.Float("length", 20.0f),
                            p.Float("thickness", 0.5f), p.Bool("fallOut", true));
}

GameObject* BuildStartArea(const PieceParams& p, Transform& parent) {
    const float width = p.Float("width", CourseKit::kTrackWidth);
    const float length = p.Float("length", 15.0f);
    GameObject* root = CourseKit::Track(parent, width, length, p.Float("thickness", 0.5f), p.Bool("fallOut", true));
    const float lineZ = p.Float("lineZ", 7.0f);
    GameObject* line = Props::Line(width, /*finish=*/false, &root->transform());
    // Lifted a little over the track's floor, which lies at 0.002, so that the two surfaces do not
    // flicker through each other.
    line->transform().SetLocalPosition({0, 0.005f, lineZ});
    Transform& arch = NewChild(root->transform(), "StartArch")->transform();
    arch.SetLocalPosition({0, 0, lineZ});
    Arch(arch, width, ArtKit::Shared().materials.startLine);
    return root;
}

GameObject* BuildGoal(const PieceParams& p, Transform& parent) {
    const ArtKit& kit = ArtKit::Shared();
    const CourseMaterials& m = Materials();
    const float width = p.Float("width", CourseKit::kTrackWidth);
    const float before = p.Float("before", 5.5f);
    const float after = p.Float("after", 12.0f);
    GameObject* root = NewChild(parent, "Goal");
    Transform& t = root->transform();
    // The floor from `before` ahead of the line to `after` past it, centred between.
    GameObject* floor = CourseKit::Track(t, width, before + after, 0.5f, p.Bool("fallOut", true));
    // With 5.5 before and 12 after, the floor is 17.5 long and its centre moves to z = 3.25, so it
    // runs from -5.5 to 12 and the line stays at the piece's origin.
    floor->transform().SetLocalPosition({0, 0, (after - before) * 0.5f});
    GameObject* line = Props::Line(width, /*finish=*/true, &t);
    line->transform().SetLocalPosition({0, 0.006f, 0});
    Transform& arch = NewChild(t, "FinishArch")->transform();
    Arch(arch, width, m.banner);

    // The rows the finishers walk to: gold, silver and bronze bands 3.7, 3.4 and 3.1 units past the line,
    // the rest behind them.
    const Platform::MaterialPtr bands[3] = {m.gold, m.silver, m.bronze};
    // The bands are 0.3 deep and 0.3 apart, so they meet without overlapping: gold covers 3.55 to
    // 3.85, silver 3.25 to 3.55. A change to one of the two numbers needs the other changed as
    // well.
    for (int rank = 1; rank <= 3; ++rank)
        AddPart(t, "PodiumRow" + std::to_string(rank), kit.meshes.plane, bands[rank - 1],
                {0, 0.008f, 4.0f - 0.3f * static_cast<float>(rank)}, {}, {width, 1, 0.3f});
    AddPart(t, "Stage", kit.meshes.cube, m.podium, {0, 0.6f, 5.6f}, {}, {width, 1.2f, 0.6f});

    // The line itself: a trigger wall across the track, wide and tall enough that nobody passes beside it.
    GameObject* trigger = NewChild(t, "GoalLine");
    auto* box = trigger->AddComponent<Platform::BoxCollider>();
    box->SetIsTrigger(true);
    // At width 8 the box reaches 2 units past each edge of the track, and from 1 below the surface
    // to 5 above it.
    box->SetSize({width + 4.0f, 6.0f, 0.6f});
    box->SetCenter({0, 2.0f, 0});
    auto* goal = trigger->AddComponent<Goal>();
    // One burst at the top of each pillar. They neither start by themselves nor loop; the Goal is
    // given them to play, and a burst emits about 90 particles (60 a second for 1.5 seconds).
    for (float s : {-1.0f, 1.0f}) {
        GameObject* fx = NewChild(arch, "MoneyEffect");
        fx->transform().SetLocalPosition({s * (width * 0.5f + 0.5f), 4.2f, 0});
        auto* ps = fx->AddComponent<Platform::ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = false;
        ps->duration = 1.5f;
        ps->rateOverTime = 60.0f;
        ps->gravityModifier = 0.5f;
        ps->startColor = Palette::Gold;
        goal->moneyEffects.emplace_back(ps);
    }
    return root;
}

// Stays at the piece's own origin, unlike the volume a Track brings, which is lowered below the
// floor; the level has to place this one at the right depth.
GameObject* BuildFallOut(const PieceParams& p, Transform& parent) {
    return CourseKit::FallOut(parent, p.Vec3("size", {16.0f, 2.0f, 20.0f}));
}

GameObject* BuildTable(const PieceParams& p, Transform& parent) {
    const ArtKit& kit = ArtKit::Shared();
    const CourseMaterials& m = Materials();
    const float width = p.Float("width", 1.6f), depth = p.Float("depth", 0.7f), height = p.Float("height", 0.9f);
    GameObject* root = NewChild(parent, "Table");
    root->SetTag(Tags::Table);
    auto* box = root->AddComponent<Platform::BoxCollider>();
    // From a little below the floor, so a ray along the floor meets it.
    box->SetSize({width, height + 0.1f, depth});
    // At height 0.9 the box is 1.0 tall with its centre at 0.4, so it spans -0.1 to 0.9 and its
    // top still matches the table's.
    box->SetCenter({0, (height - 0.1f) * 0.5f, 0});
    Transform& t = root->transform();
    // The top is 0.12 thick and ends exactly at `height`; the legs fill the rest below it, 0 to
    // 0.78 for a table 0.9 high.
    AddPart(t, "Top", kit.meshes.cube, m.tableTop, {0, height - 0.06f, 0}, {}, {width, 0.12f, depth});
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            AddPart(t, "Leg", kit.meshes.cube, m.tableLeg,
                    {sx * (width * 0.5f - 0.08f), (height - 0.12f) * 0.5f, sz * (depth * 0.5f - 0.08f)}, {},
                    {0.1f, height - 0.12f, 0.1f});
    return root;
}

GameObject* BuildTree(const PieceParams& p, Transform& parent) { return Props::Tree(p.Float("size", 4.0f), &parent); }
GameObject* BuildRock(const PieceParams& p, Transform& parent) { return Props::Rock(p.Float("size", 1.0f), &parent); }

GameObject* BuildBackdrop(const PieceParams& p, Transform& parent) {
    const ArtKit& kit = ArtKit::Shared();
    GameObject* root = NewChild(parent, "Backdrop");
    // The param is a depth, so it is given as a positive number and negated here.
    AddPart(root->transform(), "Sand", kit.meshes.plane, kit.materials.ground, {0, -p.Float("depth", 7.0f), 0}, {},
            {p.Float("width", 240.0f), 1, p.Float("length", 300.0f)});
    return root;
}

// Gives null, after logging an error, both when no template is named and when Instantiate returns
// nothing, so the caller must be ready for a piece without an object.
GameObject* BuildTemplate(const PieceParams& p, Transform& parent) {
    const std::string path = p.String("template", "");
    GameObject* copy = path.empty() ? nullptr : Platform::Instantiate(path, &parent);
    if (!copy) Platform::Log::Error("Course piece Template names no template (\"" + path + "\")");
    return copy;
}

}  // namespace

namespace CourseKit {

GameObject* Track(Transform& parent, float width, float length, float thickness, bool fallOut) {
    const ArtKit& kit = ArtKit::Shared();
    const CourseMaterials& m = Materials();
    GameObject* root = NewChild(parent, "Track");
    Transform& t = root->transform();
    // The slab: local y along the course (so its y scale is its length), local z downwards.
    GameObject* ground = NewChild(t, "Ground");
    ground->SetTag(Tags::Ground);
    // Half the thickness down puts the slab's top at the root's y = 0. Whatever stands on a track
    // can thus be placed from 0 up, however thick the slab is.
    ground->transform().SetLocalPosition({0, -thickness * 0.5f, 0});
    ground->transform().SetLocalEulerAngles({90, 0, 0});
    ground->transform().SetLocalScale({width, length, thickness});
    // Left at its default size: the object's scale makes it as large as the slab, so the collider
    // and the visible cube stay the same.
    ground->AddComponent<Platform::BoxCollider>();
    ground->AddComponent<Platform::MeshFilter>()->SetMesh(kit.meshes.cube);
    ground->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(m.side);
    AddPart(t, "Floor", FloorMesh(width, length), kit.materials.track, {0, 0.002f, 0});
    // Each strip is 0.24 wide and centred 0.12 inside the border, so its outer side is flush with
    // the slab: at width 8 it covers 3.76 to 4. It rises 0.01 over the surface, above the floor's
    // 0.002.
    for (float s : {-1.0f, 1.0f})
        AddPart(t, "Edge", kit.meshes.cube, m.edge, {s * (width * 0.5f - 0.12f), 0.0f, 0}, {}, {0.24f, 0.02f, length});
    if (fallOut) {
        // Five units wider than the track on each side, to catch a runner who leaves it sideways
        // at speed.
        GameObject* volume = FallOut(t, {width + 10.0f, 2.0f, length});
        // The extra 1.0 is half the volume's height of 2: its centre goes to -4 and its top to -3,
        // which is kFallOutDepth. The two must change together.
        volume->transform().SetLocalPosition({0, -kFallOutDepth - 1.0f, 0});
    }
    return root;
}

// The volume is left at the parent's origin; a caller that wants it lower moves the returned
// object.
GameObject* FallOut(Transform& parent, const glm::vec3& size) {
    GameObject* volume = NewChild(parent, "LoseCheck");
    volume->SetLayer(Layers::LoseCheck);
    auto* box = volume->AddComponent<Platform::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    volume->AddComponent<LoseCheck>();
    return volume;
}

}  // namespace CourseKit

// Levels ask for a piece by these strings, so renaming one cuts off the levels that use it.
void RegisterCourseKit(PieceKit& kit) {
    kit.Register("Track", BuildTrack);
    kit.Register("StartArea", BuildStartArea);
    kit.Register("Goal", BuildGoal);
    kit.Register("FallOut", BuildFallOut);
    kit.Register("Table", BuildTable);
    kit.Register("Tree", BuildTree);
    kit.Register("Rock", BuildRock);
    kit.Register("Backdrop", BuildBackdrop);
    kit.Register("Template", BuildTemplate);
}

// The one call that makes all the kinds known, hazards and stations included; a new group of
// pieces is added here.
void RegisterPieceKinds(PieceKit& kit) {
    RegisterCourseKit(kit);
    RegisterBridgeGatePieces(kit);
    RegisterDollTrapPieces(kit);
    RegisterStationPieces(kit);
}

}  // namespace Doll
