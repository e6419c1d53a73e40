#include "presentation/minigames/GuardArt.h"

#include <algorithm>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "presentation/art/ArtKit.h"
#include "presentation/art/RunnerModel.h"
#include "presentation/art/RunnerPoses.h"

namespace Doll {
namespace {

using Art::AddPart;

constexpr float kShotLength = 1.2f;
constexpr int kKeys = 12;

struct GuardMaterials {
    Platform::MaterialPtr mask, symbol, gun;
};

const GuardMaterials& Materials() {
    static const GuardMaterials m{Platform::Material::Create("GuardMask", Platform::Colors::Hex(0x0A0A0C)),
                                  Platform::Material::Create("GuardSymbol", Platform::Colors::White),
                                  Platform::Material::Create("GuardGun", Platform::Colors::Hex(0x2B2D33))};
    return m;
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The pose of the shot at t: the right arm comes up level in the first third, kicks with the recoil, and holds.
RunnerPose ShotPose(float t) {
    RunnerPose pose = SampleRunnerPose(RunnerClip::Idle, 0.0f);
    const float raise = Smooth(t / 0.4f);
    const float kick = t > 0.45f && t < 0.7f ? std::sin((t - 0.45f) / 0.25f * 3.14159f) : 0.0f;
    pose.euler[4] = {-88.0f * raise - 25.0f * kick, 0, 4};  // UpperArmR
    pose.euler[6] = {-4.0f, 0, 0};                          // LowerArmR
    pose.euler[1] = {-6.0f * kick, 0, 0};                   // Spine
    return pose;
}

Platform::AnimatorController Build() {
    Platform::AnimatorController c;
    c.name = "Guard";
    c.AddParameter("shot", Platform::AnimatorParameterType::Trigger);
    // One clip at a time: adding a clip may move the others.
    for (const bool aiming : {false, true}) {
        const float length = aiming ? kShotLength : 1.0f;
        Platform::AnimationClip& clip = c.AddClip(aiming ? "Shot" : "Idle", length, !aiming);
        for (int k = 0; k <= kKeys; ++k) {
            const float t = length * static_cast<float>(k) / kKeys;
            const RunnerPose pose = aiming ? ShotPose(t) : SampleRunnerPose(RunnerClip::Idle, t);
            for (size_t b = 0; b < kRunnerBones.size(); ++b) clip.RotationKey(kRunnerBones[b], t, pose.euler[b]);
            clip.PositionKey("Hips", t, {0, pose.hipsHeight, 0});
        }
    }
    c.AddState("Idle", "Idle");
    c.AddState("Shot", "Shot");
    c.defaultState = "Idle";
    c.AddAnyStateTransition("Shot", 0.1f).When("shot");
    return c;
}

}  // namespace

std::shared_ptr<const Platform::AnimatorController> GuardController() {
    static const std::shared_ptr<const Platform::AnimatorController> controller =
        std::make_shared<Platform::AnimatorController>(Build());
    return controller;
}

GuardArt BuildGuard(Platform::Transform* parent) {
    const ArtKit& kit = ArtKit::Shared();
    const GuardMaterials& m = Materials();
    RunnerLook look;
    look.tracksuit = Platform::Colors::Hex(0xE8336E);
    look.hair = false;
    look.showNumber = false;
    RunnerRig rig;
    GuardArt guard;
    guard.root = BuildRunner(look, rig, parent);
    guard.root->SetName("Guard");
    // The mask over the face, with the circle of the lowest rank on it.
    AddPart(*rig.head, "Mask", kit.meshes.sphere, m.mask, {0, 0.02f, 0.02f}, {}, {0.36f, 0.38f, 0.36f});
    AddPart(*rig.head, "Symbol", kit.meshes.disc, m.symbol, {0, 0.04f, 0.2f}, {90, 0, 0}, {0.12f, 1, 0.12f});
    Platform::Transform& hand = Art::AddJoint(*rig.lowerArm[1], "Pistol", {0, -0.3f, 0.05f});
    guard.pistol = hand.gameObject();
    // Along the forearm (its -y), so that the raised arm points the barrel ahead; the grip hangs below it then.
    AddPart(hand, "Barrel", kit.meshes.cube, m.gun, {0, -0.1f, 0}, {}, {0.05f, 0.22f, 0.06f});
    AddPart(hand, "Grip", kit.meshes.cube, m.gun, {0, 0, -0.06f}, {}, {0.05f, 0.06f, 0.12f});
    guard.animator = guard.root->AddComponent<Platform::Animator>();
    guard.animator->SetController(GuardController());
    return guard;
}

}  // namespace Doll
