/*
 * Builds the two bodies that can replace a runner on death, both coloured from the runner's look.
 * The saw body is put together from loose pieces, each listed with the box for its collider, and
 * has no animation. The burnt body is an ordinary runner model recoloured dark, with an animator
 * that plays the end of the shot clip. The gore material and the animator controller are created
 * on first use and then shared by later bodies.
 */
#include "presentation/hazards/DeathBodyArt.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/RunnerPoses.h"

namespace Doll::HazardArt {
namespace {

using Art::AddPart;
using Platform::Colors::Hex;

// Names both the clip and the state that plays it, and it is the controller's default state.
constexpr const char* kDieState = "Xac_die";

const Platform::MaterialPtr& Gore() {
    static const Platform::MaterialPtr m = Platform::Material::Create("Gore", Hex(0xB3172E));
    return m;
}

// Parenting without keeping the world pose makes the position an offset from the parent, wherever
// that stands.
Platform::GameObject* Piece(Platform::Transform& parent, const char* name, const glm::vec3& at) {
    Platform::GameObject* piece = Platform::GameObject::Create(name);
    piece->transform().SetParent(&parent, false);
    piece->transform().SetLocalPosition(at);
    return piece;
}

// The burnt clip: the last part of the shot runner's fall, so the body takes over the runner's pose.
Platform::AnimatorController BuildController() {
    Platform::AnimatorController c;
    c.name = "BurntBody";
    const RunnerClipInfo& shot = ClipInfo(RunnerClip::DieShot);
    constexpr float kLength = 0.5f;
    constexpr int kKeys = 6;
    Platform::AnimationClip& clip = c.AddClip(kDieState, kLength, false);
    // Seven keys, both ends included, spaced 0.5 / 6 or about 0.083 seconds apart.
    for (int k = 0; k <= kKeys; ++k) {
        const float t = kLength * static_cast<float>(k) / kKeys;
        // Shifts the sampling window to the clip's end: t = 0 reads half a second before it and t
        // = 0.5 reads its final pose. The shot clip must last at least 0.5 seconds, or the first
        // samples fall below zero.
        const RunnerPose pose = SampleRunnerPose(RunnerClip::DieShot, shot.length - kLength + t);
        // Pairs bone names with pose angles by index, so kRunnerBones and pose.euler must keep the
        // same order.
        for (size_t b = 0; b < kRunnerBones.size(); ++b) clip.RotationKey(kRunnerBones[b], t, pose.euler[b]);
        // Only the height is animated; x and z stay 0, so the clip does not move the body over the
        // ground.
        clip.PositionKey("Hips", t, {0, pose.hipsHeight, 0});
    }
    c.AddState(kDieState, kDieState);
    c.defaultState = kDieState;
    return c;
}

}  // namespace

// Yields nine pieces: head, chest, an arm and a leg for each side, and three chunks. Piece heights
// are measured from the root at the feet, while boxes are relative to their own piece.
SawBody BuildSawBody(const RunnerLook& look) {
    const ArtKit& kit = ArtKit::Shared();
    const auto& m = kit.meshes;
    const auto& mat = kit.materials;
    SawBody body;
    body.root = Platform::GameObject::Create("DieSaw");
    Platform::Transform& root = body.root->transform();
    // Tints the single renderer, so the tracksuit material shared with other models keeps its
    // colour.
    auto suit = [&](Platform::MeshRenderer* r) { r->instanceColor = look.tracksuit; };

    Platform::GameObject* head = Piece(root, "Head", {0, 1.8f, 0});
    AddPart(head->transform(), "Face", m.head, mat.skin);
    if (look.hair) AddPart(head->transform(), "Hair", m.hair, mat.hair);
    body.pieces.push_back({head, {0, 0, 0}, glm::vec3(0.44f)});

    Platform::GameObject* chest = Piece(root, "Chest", {0, 0.94f, 0});
    suit(AddPart(chest->transform(), "Torso", m.torso, mat.tracksuit));
    AddPart(chest->transform(), "Cut", m.cube, Gore(), {0, 0.7f, 0}, {}, {0.3f, 0.06f, 0.22f});
    body.pieces.push_back({chest, {0, 0.3f, 0}, {0.5f, 0.7f, 0.36f}});

    for (float s : {-1.0f, 1.0f}) {
        Platform::GameObject* arm = Piece(root, "Arm", {0.31f * s, 1.52f, 0});
        suit(AddPart(arm->transform(), "Sleeve", m.upperArm, mat.tracksuit));
        suit(AddPart(arm->transform(), "Cuff", m.lowerArm, mat.tracksuit, {0, -0.3f, 0}));
        AddPart(arm->transform(), "Hand", m.hand, mat.skin, {0, -0.6f, 0});
        // The arm hangs from its shoulder pivot, so the box centre lies below it: from 1.52 the
        // box spans about 0.9 to 1.55.
        body.pieces.push_back({arm, {0, -0.3f, 0}, {0.16f, 0.65f, 0.16f}});

        Platform::GameObject* leg = Piece(root, "Leg", {0.12f * s, 0.88f, 0});
        suit(AddPart(leg->transform(), "Thigh", m.upperLeg, mat.tracksuit));
        suit(AddPart(leg->transform(), "Shin", m.lowerLeg, mat.tracksuit, {0, -0.42f, 0}));
        AddPart(leg->transform(), "Shoe", m.shoe, mat.shoe, {0, -0.82f, 0});
        body.pieces.push_back({leg, {0, -0.42f, 0}, {0.2f, 0.85f, 0.2f}});
    }
    for (int i = 0; i < 3; ++i) {
        Platform::GameObject* chunk = Piece(root, "Chunk", {0.12f * static_cast<float>(i - 1), 1.0f + 0.2f * i, 0.05f});
        AddPart(chunk->transform(), "Gore", m.cube, Gore(), {}, {}, glm::vec3(0.14f));
        body.pieces.push_back({chunk, {0, 0, 0}, glm::vec3(0.14f)});
    }
    return body;
}

// One constant controller serves all burnt bodies, so the clip is sampled once.
std::shared_ptr<const Platform::AnimatorController> BurntBodyController() {
    static const std::shared_ptr<const Platform::AnimatorController> controller =
        std::make_shared<Platform::AnimatorController>(BuildController());
    return controller;
}

BurntBody BuildBurntBody(const RunnerLook& look) {
    BurntBody body;
    body.root = Platform::GameObject::Create("DieLaze");
    Platform::GameObject* model = Platform::GameObject::Create("Model");
    model->transform().SetParent(&body.root->transform(), false);
    model->transform().SetLocalEulerAngles({0, 180, 0});
    RunnerRig rig;
    RunnerLook charred = look;
    charred.tracksuit = Hex(0x2E2926);
    charred.showNumber = false;
    Platform::GameObject* art = BuildRunner(charred, rig, &model->transform());
    for (Platform::MeshRenderer* r : rig.bodyRenderers) r->instanceColor = Hex(0x4A3B33);
    // The rig has no hair renderer when the look goes without hair.
    if (rig.hair) rig.hair->instanceColor = Hex(0x1A1614);
    body.animator = art->AddComponent<Platform::Animator>();
    body.animator->SetController(BurntBodyController());
    return body;
}

}  // namespace Doll::HazardArt
