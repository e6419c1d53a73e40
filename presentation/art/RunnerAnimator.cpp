/*
 * Builds the state machines that drive runners and pets. For runners, the pose functions are
 * sampled into keyframes, one state is made per clip under the clip's name, and transitions then
 * link those states by name. Clips and states must therefore exist under the names the transitions
 * use. Pets get two small hand-keyed clips instead. Both controllers are built on first use and
 * handed out as shared const objects, so one copy serves all its users.
 */
#include "presentation/art/RunnerAnimator.h"

#include <string>

#include "platform/anim/AnimatorController.h"
#include "presentation/art/RunnerPoses.h"

namespace Doll {
namespace {

using Platform::AnimatorController;
using Platform::AnimatorParameterType;

// Counts intervals, so a clip gets 13 keys. Run, at 0.6 s, has one each 0.05 s.
constexpr int kKeysPerClip = 12;

void AddSampledClip(AnimatorController& c, const RunnerClipInfo& info) {
    Platform::AnimationClip& clip = c.AddClip(std::string(info.name), info.length, info.loops);
    // The last key falls on the clip's full length. There a looping clip has wrapped to its
    // starting pose, so the loop closes without a jump, and a one-shot clip gets its end pose.
    for (int k = 0; k <= kKeysPerClip; ++k) {
        const float t = info.length * static_cast<float>(k) / kKeysPerClip;
        const RunnerPose pose = SampleRunnerPose(info.clip, t);
        // Keys find their joints by name, and angle b belongs to bone b, so kRunnerBones must keep
        // the order in which SampleRunnerPose lists its angles.
        for (size_t b = 0; b < kRunnerBones.size(); ++b) clip.RotationKey(kRunnerBones[b], t, pose.euler[b]);
        clip.PositionKey("Hips", t, {0, pose.hipsHeight, 0});
    }
    // Clips whose impact is zero get no event.
    if (info.impact > 0.0f) clip.Event("Smash", info.impact);
}

AnimatorController Build() {
    AnimatorController c;
    c.name = "Runner";
    c.AddParameter("Run", AnimatorParameterType::Bool);
    for (const char* trigger : {"Idle", "Jump", "Push", "Falling", "Standing_Up", "DieLaze", "Die", "Fall", "Dance",
                                "Drag", "Idle_Tug"})
        c.AddParameter(trigger, AnimatorParameterType::Trigger);
    int count = 0;
    const RunnerClipInfo* clips = AllClips(count);
    for (int i = 0; i < count; ++i) {
        AddSampledClip(c, clips[i]);
        c.AddState(std::string(clips[i].name), std::string(clips[i].name));
    }
    c.defaultState = "Idle";
    c.AddTransition("Idle", "Run", 0.12f).When("Run");
    c.AddTransition("Run", "Idle", 0.15f).When("Run", Platform::AnimatorConditionMode::IfNot);
    // One-shot moves go back to running or standing once played.
    for (const char* move : {"Jump", "Push", "Throw"}) {
        // The two ways out test opposite values of "Run", so just one is open when the move has
        // played to its end.
        c.AddTransition(move, "Run", 0.1f).When("Run").ExitTime(1.0f);
        c.AddTransition(move, "Idle", 0.15f).When("Run", Platform::AnimatorConditionMode::IfNot).ExitTime(1.0f);
    }
    // Fall loops and has no end of its own to wait for, so it takes this trigger to get up.
    c.AddTransition("Fall", "Idle", 0.25f).When("Standing_Up");
    // Trigger and state names differ in places: "Falling" plays the Fall state, while the trigger
    // "Fall" plays DieFall. The death states have no transitions of their own, so a runner leaves
    // them through one of these triggers, such as "Idle".
    const std::pair<const char*, const char*> triggers[] = {
        {"Idle", "Idle"},      {"Idle_Tug", "Idle"},     {"Jump", "Jump"},   {"Push", "Push"},
        {"Falling", "Fall"},   {"DieLaze", "DieShot"},   {"Die", "DieSaw"}, {"Fall", "DieFall"},
        {"Dance", "Dance"},    {"Drag", "Pull"},
    };
    for (const auto& [trigger, state] : triggers) c.AddAnyStateTransition(state, 0.1f).When(trigger);
    return c;
}

AnimatorController BuildPetHop() {
    AnimatorController c;
    c.name = "PetHop";
    c.AddParameter("Run", AnimatorParameterType::Bool);
    struct Bounce {
        const char* name;
        float length, height, tilt;
    };
    for (const Bounce& b : {Bounce{"Idle", 1.2f, 0.025f, 0.0f}, Bounce{"Run", 0.32f, 0.09f, 8.0f}}) {
        Platform::AnimationClip& clip = c.AddClip(b.name, b.length, true);
        // Ground, top at half time, ground again: equal first and last keys make the loop
        // seamless. In Run the joint rises 0.09 within 0.16 s and leans back 8 degrees at the top.
        clip.PositionKey(kPetHopJoint, 0.0f, {0, 0, 0}).PositionKey(kPetHopJoint, b.length * 0.5f, {0, b.height, 0});
        clip.PositionKey(kPetHopJoint, b.length, {0, 0, 0});
        clip.RotationKey(kPetHopJoint, 0.0f, {0, 0, 0}).RotationKey(kPetHopJoint, b.length * 0.5f, {-b.tilt, 0, 0});
        clip.RotationKey(kPetHopJoint, b.length, {0, 0, 0});
        c.AddState(b.name, b.name);
    }
    c.defaultState = "Idle";
    c.AddTransition("Idle", "Run", 0.1f).When("Run");
    c.AddTransition("Run", "Idle", 0.15f).When("Run", Platform::AnimatorConditionMode::IfNot);
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> PetHopController() {
    // Stored as pointer to const, so a user of the shared controller can't change it for the
    // others.
    static const std::shared_ptr<const AnimatorController> controller =
        std::make_shared<AnimatorController>(BuildPetHop());
    return controller;
}

std::shared_ptr<const AnimatorController> RunnerController() {
    static const std::shared_ptr<const AnimatorController> controller = std::make_shared<AnimatorController>(Build());
    return controller;
}

}  // namespace Doll
