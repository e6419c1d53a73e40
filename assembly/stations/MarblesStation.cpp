/*
 * Builds the marbles station: a row of gates across the track, and beside it a stage with a lane,
 * a hole and a start point for the marble. StationKit supplies the root, stage, guard and cameras,
 * and the code here adds the game's own objects and hands them to one MarblesController on the
 * root. Gates, arrival volume, waiting spots and revive point hang from the root, while the ball's
 * start and the hole hang from the stage and follow it to either side. The marble is not built
 * with the station: its builder is registered with the template store under its own key.
 */
#include "assembly/stations/MarblesStation.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "assembly/stations/StationKit.h"
#include "game/course/PieceKit.h"
#include "game/minigames/marbles/BallMarbles.h"
#include "game/minigames/marbles/DoorMarbles.h"
#include "game/minigames/marbles/InputMarble.h"
#include "game/minigames/marbles/MarblesController.h"
#include "game/minigames/marbles/MarblesTemplates.h"
#include "game/minigames/station/Cam.h"
#include "game/minigames/station/Enemy.h"
#include "model/data/ContentReader.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateStore.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/Palette.h"

namespace Doll {
namespace {

using Art::AddPart;
using Platform::GameObject;
using Platform::Transform;

constexpr float kBallRadius = 0.12f;
constexpr float kBallDrag = 0.6f;  // the marble rolls to a stop on the sand
// Relative to the stage, like kHole. The lane's top is at y = 0, so a centre at 0.13 leaves a
// marble of radius 0.12 a gap of 0.01 and it does not start inside the lane.
const glm::vec3 kPointBall{0.0f, kBallRadius + 0.01f, -2.6f};
const glm::vec3 kHole{0.0f, 0.0f, 1.6f};
constexpr float kHoleSize = 0.9f;
const glm::vec3 kRevivePoint{0.0f, 0.05f, 1.5f};  // on the track just past the gates

// Materials are cached by name alone, so the colour counts only on the first call with a name. A
// second colour needs a second name. The returned reference stays good because map entries do not
// move when others are added.
const Platform::MaterialPtr& Mat(const char* name, uint32_t hex) {
    static std::map<std::string, Platform::MaterialPtr> made;
    Platform::MaterialPtr& m = made[name];
    if (!m) m = Platform::Material::Create(name, Platform::Colors::Hex(hex));
    return m;
}

StationKit::Layout MarblesLayout(float side, float width) {
    StationKit::Layout layout;
    // The stage is centred 7 beyond the track's edge. With width 8 and side 1 that is x = 11, and
    // its floor of side 7 runs from 7.5 to 14.5, clear of the track's edge at 4.
    layout.stage = {side * (width * 0.5f + 7.0f), 0.0f, 0.0f};
    layout.guard = {1.2f, 0.0f, 2.8f};
    using S = CamCakeState;
    // The camera stands behind and above the ball's start, at (0, 2.93, -5.8), and looks along the
    // lane to the hole. Moving kPointBall moves the camera too.
    layout.spots[static_cast<size_t>(S::Playing)] = {kPointBall + glm::vec3{0, 2.8f, -3.2f}, kHole, 50.0f};
    layout.spots[static_cast<size_t>(S::Lose)] = {{-0.6f, 1.5f, -0.5f}, {1.1f, 1.4f, 2.8f}, 45.0f};
    // Copies the spot set above, so it must come after it. Winning keeps the playing view.
    layout.spots[static_cast<size_t>(S::Win)] = layout.spots[static_cast<size_t>(S::Playing)];
    return layout;
}

// The lane the marbles roll on (the stage's floor is only seen), the hole: a dark cup in it, and the volume
// inside the cup that counts a marble in.
GameObject* BuildHole(Transform& stage, float size) {
    GameObject* lane = Art::AddJoint(stage, "Lane", {0, -0.25f, 0}).gameObject();
    // The collider is 0.5 thick and centred at -0.25, which puts its top at y = 0, level with the
    // floor that is drawn.
    lane->AddComponent<Platform::BoxCollider>()->SetSize({size, 0.5f, size});
    // Lifted by 0.01 so that the disc does not flicker against the floor at the same height.
    AddPart(stage, "Hole", ArtKit::Shared().meshes.disc, Mat("MarbleHole", 0x120E0A), kHole + glm::vec3{0, 0.01f, 0},
            {}, {kHoleSize, 1, kHoleSize});
    GameObject* volume = Art::AddJoint(stage, "HoleVolume", kHole).gameObject();
    volume->SetTag(Tags::Finish);
    auto* box = volume->AddComponent<Platform::BoxCollider>();
    box->SetIsTrigger(true);
    // The lane has no real opening, so the volume stands on it, from y = 0 to 0.3, where a rolling
    // marble passes. At 0.72 across it is narrower than the 0.9 disc, so touching the disc's rim
    // is not enough.
    box->SetSize({kHoleSize * 0.8f, 0.3f, kHoleSize * 0.8f});
    box->SetCenter({0, 0.15f, 0});
    return volume;
}

// A gate: a frame across its part of the track, its sign a post with one disc per marble to sink.
GameObject* BuildGate(Transform& parent, MarblesController& game, int target, float width) {
    GameObject* gate = GameObject::Create("DoorMarbles");
    gate->transform().SetParent(&parent, false);
    const ArtKit& kit = ArtKit::Shared();
    // Posts stand on the gate's side edges, so neighbouring gates have their shared post at the
    // same x.
    for (float s : {-1.0f, 1.0f})
        AddPart(gate->transform(), "Post", kit.meshes.cube, Mat("MarbleGate", 0xE8417A), {s * width * 0.5f, 1.3f, 0},
                {}, {0.16f, 2.6f, 0.16f});
    AddPart(gate->transform(), "Lintel", kit.meshes.cube, Mat("MarbleGate", 0xE8417A), {0, 2.6f, 0}, {},
            {width + 0.16f, 0.2f, 0.2f});
    Transform& sign = Art::AddJoint(gate->transform(), "Icon", {0, 3.1f, 0});
    AddPart(sign, "Board", kit.meshes.cube, Mat("MarbleSign", 0xFFF6E8), {}, {}, {width * 0.8f, 0.5f, 0.06f});
    // Centres the row on the sign at a spacing of 0.3: three marbles sit at x = -0.3, 0 and 0.3,
    // two at -0.15 and 0.15. The negative z puts them on the side the runners come from.
    for (int i = 0; i < target; ++i)
        AddPart(sign, "Marble", kit.meshes.sphere, Mat("MarbleGlass", 0x3DA5FF),
                {(static_cast<float>(i) - (target - 1) * 0.5f) * 0.3f, 0, -0.06f}, {}, glm::vec3(0.22f));
    auto* box = gate->AddComponent<Platform::BoxCollider>();
    box->SetIsTrigger(true);
    // As wide as the gate itself, so a row of gates leaves no gap to run through between two
    // triggers.
    box->SetSize({width, 2.5f, 0.6f});
    box->SetCenter({0, 1.25f, 0});
    auto* door = gate->AddComponent<DoorMarbles>();
    door->_marblesController = &game;
    door->countball = std::clamp(target, DoorMarbles::kMinTarget, DoorMarbles::kMaxTarget);
    door->icon = sign.gameObject();
    return gate;
}

GameObject* BuildBall() {
    GameObject* ball = GameObject::Create("Marble");
    // The scale is the diameter and sits on the child part, so the collider radius on the root is
    // not scaled by it.
    AddPart(ball->transform(), "Glass", ArtKit::Shared().meshes.sphere, Mat("MarbleGlass", 0x3DA5FF), {}, {},
            glm::vec3(kBallRadius * 2.0f));
    auto* sphere = ball->AddComponent<Platform::SphereCollider>();
    sphere->SetRadius(kBallRadius);
    auto* body = ball->AddComponent<Platform::Rigidbody>();
    body->SetMass(0.05f);
    body->SetDrag(kBallDrag);
    body->SetUseGravity(false);
    ball->AddComponent<BallMarbles>()->rig = body;
    return ball;
}

}  // namespace

GameObject* BuildMarblesStation(const PieceParams& p, Transform& parent) {
    std::vector<int> targets{1, 2, 3};
    // A missing or empty list keeps the default, so there is at least one gate and the division by
    // targets.size() below never meets zero.
    if (const auto list = p.IntList("targets"); !list.empty()) targets = list;
    const float width = p.Float("width", 8.0f);
    // Only the sign of the parameter counts: -0.3 becomes -1, while 0 and above become 1.
    const float side = p.Float("side", 1.0f) < 0.0f ? -1.0f : 1.0f;
    StationKit::Parts parts = StationKit::Build(parent, "MarblesStation", MarblesLayout(side, width));
    auto* game = parts.root->AddComponent<MarblesController>();
    game->cam = parts.cams;
    game->_enemy = parts.guard;
    game->_inputMarble = parts.root->AddComponent<InputMarble>();
    game->pointBall = Art::AddJoint(*parts.stage, "PointBall", kPointBall).gameObject();
    game->revivePoint = Art::AddJoint(parts.root->transform(), "RevivePoint", kRevivePoint).gameObject();
    // MarblesLayout leaves stageSize at its default, so reading it from a fresh Layout gives the
    // lane the size of the drawn floor. If the layout sets its own size, this must take the same
    // value.
    game->hole = BuildHole(*parts.stage, StationKit::Layout{}.stageSize);
    // Waiting spots at x = -2.5, 0 and 2.5, before the arrival volume. They do not scale with
    // width.
    for (int i = 0; i < 3; ++i)
        game->points.emplace_back(
            Art::AddJoint(parts.root->transform(), "Wait" + std::to_string(i), {(i - 1) * 2.5f, 0, -3.0f})
                .gameObject());
    const float gateWidth = width / static_cast<float>(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        GameObject* gate = BuildGate(parts.root->transform(), *game, targets[i], gateWidth);
        // Gates split the width evenly, left to right in the order of targets. With width 8 and
        // three gates, each is about 2.67 wide and the centres fall at -2.67, 0 and 2.67.
        gate->transform().SetLocalPosition({-width * 0.5f + gateWidth * (static_cast<float>(i) + 0.5f), 0, 0});
        game->door.emplace_back(gate->GetComponent<DoorMarbles>());
    }
    // The NPCs are met before the gates and sent to wait.
    auto* arrival = parts.root->AddComponent<Platform::BoxCollider>();
    arrival->SetIsTrigger(true);
    // Covers z from -2 to -1, so a runner leaves it before reaching the gate triggers, which begin
    // at z = -0.3.
    arrival->SetSize({width, 3.0f, 1.0f});
    arrival->SetCenter({0, 1.5f, -1.5f});
    return parts.root;
}

// A missing list passes, since the builder then uses its defaults. A bad entry is reported by its
// index, so 6 in second place is reported at targets[1].
void CheckMarblesStation(const ContentReader& params) {
    if (!params.Has("targets")) return;
    const std::vector<int> targets = params.IntList("targets", /*nonEmpty=*/true);
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i] < DoorMarbles::kMinTarget || targets[i] > DoorMarbles::kMaxTarget)
            params.Fail("targets[" + std::to_string(i) + "]", "is " + std::to_string(targets[i]) +
                                                                  "; a gate's target must be from " +
                                                                  std::to_string(DoorMarbles::kMinTarget) + " to " +
                                                                  std::to_string(DoorMarbles::kMaxTarget) + " marbles");
}

// Hands over the function itself; registering builds no marble.
void RegisterMarblesTemplates(Platform::TemplateStore& store) { store.Register(MarblesTemplates::Ball(), BuildBall); }

}  // namespace Doll
