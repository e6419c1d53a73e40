#pragma once
#include <array>
#include <string_view>

#include <glm/vec3.hpp>

namespace Doll {

struct RunnerRig;

// The runner's animation clips, each a pose of the rig as a function of time.
enum class RunnerClip {
    Idle, Run, Jump, Fall, Push, DieShot, DieSaw, DieFall, Dance, Pull, Throw, HammerIdle, HammerBase, HammerSpecial
};

struct RunnerClipInfo {
    RunnerClip clip;
    std::string_view name;  // the state name the animator plays
    float length;           // seconds of one cycle, or of the whole move
    bool loops;
    float impact = 0.0f;  // a hammer swing's moment of impact (normalised time, the "Smash" event); 0: none
};

const RunnerClipInfo& ClipInfo(RunnerClip clip);
// Every clip, in enumeration order.
const RunnerClipInfo* AllClips(int& count);

// Bone names of the runner rig, in the order RunnerPose lists them.
inline constexpr std::array<std::string_view, 11> kRunnerBones{
    "Hips", "Spine", "Head", "UpperArmL", "UpperArmR", "LowerArmL", "LowerArmR",
    "UpperLegL", "UpperLegR", "LowerLegL", "LowerLegR"};

// Every bone's local Euler angles (degrees) in kRunnerBones order, and the hips' height.
struct RunnerPose {
    std::array<glm::vec3, 11> euler{};
    float hipsHeight = 0.9f;
};

// The pose of `clip` at `seconds` in (looping clips wrap, the others hold their end).
RunnerPose SampleRunnerPose(RunnerClip clip, float seconds);
// Sets every bone of the rig to that pose.
void PoseRunner(const RunnerRig& rig, RunnerClip clip, float seconds);

}  // namespace Doll
