/*
 * Builds the tug-of-war station: a floor split by a hole, two teams' places along a rope, and the
 * trigger where the runners arrive. StationKit makes the root, guard and cameras; BuildFloor and
 * BuildTeams then fill in the TugController's references. Two sets of places matter: the pulling
 * spots hang from the drag object and move with the rope, while the starting spots hang from the
 * root and stay put. The pullers themselves are not built here but registered as templates, one
 * per team.
 */
#include "assembly/stations/TugStation.h"

#include <map>
#include <string>

#include "assembly/stations/StationKit.h"
#include "game/course/PieceKit.h"
#include "game/minigames/station/Cam.h"
#include "game/minigames/tug/EnemyTug.h"
#include "game/minigames/tug/HoleTug.h"
#include "game/minigames/tug/TugController.h"
#include "game/minigames/tug/TugTemplates.h"
#include "model/data/SceneConstants.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateStore.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"
#include "presentation/art/RunnerAnimator.h"
#include "presentation/art/RunnerModel.h"

namespace Doll {
namespace {

using Art::AddPart;
using Platform::GameObject;
using Platform::Transform;

constexpr float kHoleHalf = 1.0f;  // the hole spans z in [-1, 1] across the whole width
constexpr float kSlab = 0.5f;      // floor thickness
// The pit's bottom lies 0.1 below the depth a puller falls, so a fallen puller does not sink into
// it.
constexpr float kPitDepth = EnemyTug::kFallDepth + 0.1f;
constexpr float kFileX = 0.45f;  // the two files of pullers either side of the rope
constexpr float kFirstZ = 1.8f;  // the front pullers stand this far from the hole's middle
constexpr float kSpacing = 0.95f;
constexpr float kRopeHeight = 0.95f;
// Pullers per team, in five rows of two. The rope's length and the arrival line are worked out
// from it.
constexpr int kTeam = 10;

// One material per name, made on first use; a later call with the same name and another colour
// gets the first colour.
const Platform::MaterialPtr& Mat(const char* name, uint32_t hex) {
    static std::map<std::string, Platform::MaterialPtr> made;
    Platform::MaterialPtr& m = made[name];
    if (!m) m = Platform::Material::Create(name, Platform::Colors::Hex(hex));
    return m;
}

GameObject* Point(Transform& parent, const std::string& name, const glm::vec3& at) {
    return Art::AddJoint(parent, name, at).gameObject();
}

// The pulling spot of place k of a team (0 at the front), on the side `dir` (-1 the player's, +1 the rival's).
glm::vec3 PullSpot(int k, float dir) {
    const float x = (k % 2 == 0 ? -kFileX : kFileX);
    // The integer division puts two pullers in each row. For k = 5 on the player's side the row is
    // 2, so the spot is x = 0.45, z = -(1.8 + 0.95 * 2) = -3.7.
    return {x, 0, dir * (kFirstZ + kSpacing * static_cast<float>(k / 2))};
}

StationKit::Layout TugLayout(float width) {
    StationKit::Layout layout;
    // The stage lies on the station's origin, so guard and camera spots share coordinates with the
    // floor and teams, which hang from the root.
    layout.stage = {0, 0, 0};
    layout.stageSize = 0.0f;  // the tug's own floor, with its hole
    // With width 8 this is x = 3.4, z = 7.3, near the floor's side edge and behind the rival's
    // last row at z = 5.6.
    layout.guard = {width * 0.5f - 0.6f, 0, kFirstZ + 5.5f};
    using S = CamCakeState;
    layout.spots[static_cast<size_t>(S::Playing)] = {{8.0f, 9.0f, -10.5f}, {0, -0.3f, -0.8f}, 52.0f};
    layout.spots[static_cast<size_t>(S::Lose)] = {{0.0f, 7.5f, -4.5f}, {0, -1.5f, 0.5f}, 55.0f};
    layout.spots[static_cast<size_t>(S::Win)] = layout.spots[static_cast<size_t>(S::Playing)];
    return layout;
}

// A solid piece of floor from z0 to z1 with its top at y = 0; z0 must be the smaller, or the
// length turns negative. With length 22 the near slab runs from -11 to -1, so it is 10 long and
// centred at -6.
void Slab(Transform& t, const std::string& name, float width, float z0, float z1) {
    GameObject* slab = AddPart(t, name, ArtKit::Shared().meshes.cube, ArtKit::Shared().materials.track,
                               {0, -kSlab * 0.5f, (z0 + z1) * 0.5f}, {}, {width, kSlab, z1 - z0})
                           ->gameObject();
    slab->SetTag(Tags::Ground);
    slab->AddComponent<Platform::BoxCollider>();
}

void BuildFloor(Transform& t, TugController& tug, float width, float length) {
    // The station's extent along the course, for the module it stands in.
    GameObject* extent = GameObject::Create("Ground");
    extent->transform().SetParent(&t, false);
    extent->SetTag(Tags::Ground);
    // Only a tagged transform, with nothing drawn and no collider. The length along the course
    // goes into the y scale and the thickness into z, unlike the slabs.
    extent->transform().SetLocalScale({width, length, kSlab});
    Slab(t, "FloorNear", width, -length * 0.5f, -kHoleHalf);
    Slab(t, "FloorFar", width, kHoleHalf, length * 0.5f);
    // The lid that rises to close the hole after a win.
    GameObject* lid = GameObject::Create("GroundUp");
    lid->transform().SetParent(&t, false);
    // The cover hangs below its parent's origin, so with the parent at y = 0 it fills the hole
    // exactly, level with both slabs. The controller gets the parent, not the cover.
    GameObject* cover = AddPart(lid->transform(), "Lid", ArtKit::Shared().meshes.cube, Mat("TugLid", 0x8C6A4E),
                                {0, -kSlab * 0.5f, 0}, {}, {width, kSlab, kHoleHalf * 2.0f})
                            ->gameObject();
    cover->SetTag(Tags::Ground);
    cover->AddComponent<Platform::BoxCollider>();
    tug.groundUp = lid;
    // The hole's dark walls and depth.
    GameObject* hole = GameObject::Create("Hole");
    hole->transform().SetParent(&t, false);
    AddPart(hole->transform(), "Pit", ArtKit::Shared().meshes.cube, Mat("TugPit", 0x0B0A10), {0, -kPitDepth - 0.1f, 0},
            {}, {width, 0.2f, kHoleHalf * 2.0f});
    // Each wall is 0.1 thick and centred 0.05 outside the hole, which puts its inner face flush
    // with the slab's edge.
    for (float s : {-1.0f, 1.0f})
        AddPart(hole->transform(), "Wall", ArtKit::Shared().meshes.cube, Mat("TugPitWall", 0x2A2230),
                {0, -kPitDepth * 0.5f, s * (kHoleHalf + 0.05f)}, {}, {width, kPitDepth, 0.1f});
    tug.hole = hole;
    GameObject* volume = GameObject::Create("HoleTug");
    volume->transform().SetParent(&t, false);
    auto* box = volume->AddComponent<Platform::BoxCollider>();
    box->SetIsTrigger(true);
    // Reaches only 0.8 either side of the middle. A front puller at 1.8 with a radius of 0.3 ends
    // at 1.5, so it must be dragged 0.7 before it touches the volume.
    box->SetSize({width, kPitDepth + 0.3f, kHoleHalf * 1.6f});
    // This centre makes the box run from the pit's bottom up to 0.3 above the floor, so pullers
    // standing at floor level are met too.
    box->SetCenter({0, (0.3f - kPitDepth) * 0.5f, 0});
    volume->AddComponent<HoleTug>()->_tugController = &tug;
    tug.holeTug = volume;
}

void BuildTeams(Transform& t, TugController& tug, float width) {
    GameObject* drag = GameObject::Create("Drag");
    drag->transform().SetParent(&t, false);
    tug.drag = drag;
    // The rope runs between the teams' hands, over the hole.
    const float ropeLength = 2.0f * (kFirstZ + kSpacing * (kTeam / 2)) + 1.0f;
    // The length is 2 * (1.8 + 0.95 * 5) + 1 = 14.1, so each end reaches 1.45 past the last row at
    // 5.6. As a child of drag, the rope moves together with the pulling spots.
    tug.rope = AddPart(drag->transform(), "Rope", ArtKit::Shared().meshes.cube, Mat("TugRope", 0xD8B46A),
                       {0, kRopeHeight, 0}, {}, {0.09f, 0.09f, ropeLength})
                   ->gameObject();
    const float side = width * 0.5f - 0.7f;
    // The four lists are filled in step, so index k means the same puller in a team's start and
    // drag lists. Each starts near the floor's edge on the side of its own file, half a unit
    // further from the hole: with width 8, rival 0 goes from (-3.3, 0, 2.3) to (-0.45, 0, 1.8).
    for (int k = 0; k < kTeam; ++k) {
        const std::string n = std::to_string(k);
        const glm::vec3 rival = PullSpot(k, 1.0f);
        tug.pointdragEnemy.emplace_back(Point(drag->transform(), "DragEnemy" + n, rival));
        tug.pointstartEnemy.emplace_back(Point(t, "StartEnemy" + n, {(rival.x < 0 ? -side : side), 0, rival.z + 0.5f}));
        const glm::vec3 own = PullSpot(k, -1.0f);
        tug.pointdragPlayer.emplace_back(Point(drag->transform(), "DragPlayer" + n, own));
        tug.pointstartPlayer.emplace_back(Point(t, "StartPlayer" + n, {(own.x < 0 ? -side : side), 0, own.z - 0.5f}));
    }
    // Two pairs at z = -7.8 and -9.3, before the arrival trigger. A length under 18.6 would leave
    // the rear pair beyond the floor's near end.
    for (int i = 0; i < 4; ++i)
        tug.points.emplace_back(
            Point(t, "Wait" + std::to_string(i),
                  {(i % 2 == 0 ? -side : side), 0, -kFirstZ - 6.0f - 1.5f * static_cast<float>(i / 2)}));
    // On the far slab, one unit past the hole's edge.
    tug.revivePoint = Point(t, "Revive", {0, 0, kHoleHalf + 1.0f});
}

// A puller: a runner in the team's colour with the runners' animator, its trigger meeting the hole only.
GameObject* BuildPuller(NPCTugType type) {
    GameObject* root = GameObject::Create(type == NPCTugType::EnemyTug ? "PullerEnemy" : "PullerTeam");
    auto* puller = root->AddComponent<EnemyTug>();
    puller->tugType = type;
    GameObject* model = Art::AddJoint(root->transform(), "Model", {}).gameObject();
    RunnerRig rig;
    RunnerLook look;
    look.tracksuit = Platform::Colors::Hex(type == NPCTugType::EnemyTug ? 0xC23B3B : 0x1FA37A);
    look.showNumber = false;
    GameObject* art = BuildRunner(look, rig, &model->transform());
    auto* animator = art->AddComponent<Platform::Animator>();
    animator->SetController(RunnerController());
    puller->_animator = animator;
    root->SetLayer(Layers::RunnerTrigger);
    auto* body = root->AddComponent<Platform::Rigidbody>();
    // Kinematic, so neither gravity nor a push moves a puller; its position has to be set by code,
    // including its fall.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* trigger = root->AddComponent<Platform::CapsuleCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetRadius(0.3f);
    trigger->SetHeight(1.6f);
    // Half the height, so the capsule stands on the puller's feet and spans y from 0 to 1.6.
    trigger->SetCenter({0, 0.8f, 0});
    return root;
}

}  // namespace

GameObject* BuildTugStation(const PieceParams& p, Transform& parent) {
    const float width = p.Float("width", 8.0f);
    const float length = p.Float("length", 22.0f);
    StationKit::Parts parts = StationKit::Build(parent, "TugStation", TugLayout(width));
    auto* tug = parts.root->AddComponent<TugController>();
    tug->cam = parts.cams;
    Transform& t = parts.root->transform();
    BuildFloor(t, *tug, width, length);
    BuildTeams(t, *tug, width);
    // Where the runners arrive: across the track before the player's team.
    auto* arrival = parts.root->AddComponent<Platform::BoxCollider>();
    arrival->SetIsTrigger(true);
    arrival->SetSize({width, 3.0f, 1.0f});
    // With five rows this is z = -7.05, so the trigger spans -7.55 to -6.55 and stays clear of the
    // player's rearmost starting spots at -6.1. It moves back by itself if the team or spacing
    // grows.
    arrival->SetCenter({0, 1.5f, -kFirstZ - kSpacing * (kTeam / 2) - 0.5f});
    tug->_collider = arrival;
    return parts.root;
}

void RegisterTugTemplates(Platform::TemplateStore& store) {
    // The lambda captures type by value because the store calls it after this loop has ended.
    for (NPCTugType type : {NPCTugType::EnemyTug, NPCTugType::NPCTug})
        store.Register(TugTemplates::Puller(type), [type] { return BuildPuller(type); });
}

}  // namespace Doll
