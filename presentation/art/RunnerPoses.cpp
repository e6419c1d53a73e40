/*
 * Computes the runner's poses from formulas instead of stored animation data. SampleRunnerPose
 * brings the time into the clip's range, lets Sample work out the joint angles, and flattens them
 * into a fixed bone order. PoseRunner writes such a pose straight onto a rig, and the animator
 * controller bakes the same poses into keyframes. No state is kept between calls, so the same clip
 * and time give the same pose.
 */
#include "presentation/art/RunnerPoses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/vec3.hpp>

#include "platform/scene/Transform.h"
#include "presentation/art/RunnerModel.h"

namespace Doll {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// ClipInfo uses the enum value as the index, so the rows must follow the order of RunnerClip. A
// row holds clip, name, length in seconds, whether it loops and, for the hammer blows, the impact.
// Sample reads the impact as a fraction of the length: 0.62 of 1.5 s is 0.93 s.
constexpr std::array<RunnerClipInfo, 14> kClips{{
    {RunnerClip::Idle, "Idle", 2.0f, true},      {RunnerClip::Run, "Run", 0.6f, true},
    {RunnerClip::Jump, "Jump", 0.8f, false},     {RunnerClip::Fall, "Fall", 1.0f, true},
    {RunnerClip::Push, "Push", 0.5f, false},     {RunnerClip::DieShot, "DieShot", 0.9f, false},
    {RunnerClip::DieSaw, "DieSaw", 0.8f, false}, {RunnerClip::DieFall, "DieFall", 1.2f, true},
    {RunnerClip::Dance, "Dance", 1.2f, true},    {RunnerClip::Pull, "Pull", 0.8f, true},
    {RunnerClip::Throw, "Throw", 0.7f, false},   {RunnerClip::HammerIdle, "Hammer_Idle", 1.6f, true},
    {RunnerClip::HammerBase, "Hammer_Atk_Base", 1.0f, false, 0.55f},
    {RunnerClip::HammerSpecial, "Hammer_Atk_Special", 1.5f, false, 0.62f},
}};

// Joint angles (Euler degrees: x bends forward/back, z out to the side) and the hips' height and turn.
struct Pose {
    glm::vec3 spine{0}, head{0};
    // Arms hang slightly away from the body. A negative z moves the left arm outwards and a
    // positive one the right. Clips that don't set a field keep these resting values.
    std::array<glm::vec3, 2> upperArm{glm::vec3(0, 0, -6), glm::vec3(0, 0, 6)};
    std::array<glm::vec3, 2> lowerArm{glm::vec3(-10, 0, 0), glm::vec3(-10, 0, 0)};
    std::array<glm::vec3, 2> upperLeg{}, lowerLeg{};
    glm::vec3 hips{0};
    // Matches the height at which BuildRunner places the hips joint.
    float hipsHeight = 0.9f;
};

// Eases from 0 to 1 with a flat start and end. The clamp lets callers pass a phase that hasn't
// begun or is already over: Smooth((u - 0.4) / 0.6) stays 0 until u = 0.4.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Left and right mirror each other's side swings.
void Arms(Pose& p, float x, float z, float elbow) {
    // A negative z swings both arms inwards, which the hammer clips use to bring the hands
    // together.
    p.upperArm = {glm::vec3(x, 0, -z), glm::vec3(x, 0, z)};
    p.lowerArm = {glm::vec3(elbow, 0, 0), glm::vec3(elbow, 0, 0)};
}

// Starts from the resting Pose and overrides what the clip moves. The length must be above zero.
// Looping clips use whole multiples of w, so they end where they began; a fractional multiple
// would make the loop jump.
Pose Sample(RunnerClip clip, float t, float length) {
    Pose p;
    const float u = std::clamp(t / length, 0.0f, 1.0f);  // progress of one-shot clips
    const float w = kTau * t / length;                      // phase of looping clips
    switch (clip) {
        case RunnerClip::Idle:
            p.spine.x = 2.0f * std::sin(w);
            // The head nods against the spine, so it stays almost level while the chest breathes.
            p.head.x = -1.5f * std::sin(w);
            Arms(p, 0, 6.0f + 2.0f * std::sin(w), -10);
            break;
        case RunnerClip::Run: {
            const float s = std::sin(w);
            p.spine.x = 12.0f;
            p.spine.y = 6.0f * s;
            // The hips are highest when the legs pass each other and lowest at full stride, so
            // they bob twice per cycle, between 0.9 and 0.95.
            p.hipsHeight = 0.9f + 0.05f * std::abs(std::cos(w));
            // Negative x swings a limb forward. At s = 1 the left leg is forward at -45 with its
            // knee bent to 70, and the left arm is back at 45, so arm and leg on one side move
            // against each other.
            p.upperLeg = {glm::vec3(-45.0f * s, 0, 0), glm::vec3(45.0f * s, 0, 0)};
            p.lowerLeg = {glm::vec3(35.0f + 35.0f * std::max(0.0f, s), 0, 0),
                          glm::vec3(35.0f + 35.0f * std::max(0.0f, -s), 0, 0)};
            p.upperArm = {glm::vec3(45.0f * s, 0, -10), glm::vec3(-45.0f * s, 0, 10)};
            p.lowerArm = {glm::vec3(-70, 0, 0), glm::vec3(-70, 0, 0)};
            break;
        }
        case RunnerClip::Jump: {
            // Zero at both ends and 1 halfway, so the legs tuck in the air and are straight for
            // landing. The hips height isn't changed here, so the clip itself lifts nobody off the
            // ground.
            const float tuck = std::sin(std::numbers::pi_v<float> * u);
            p.upperLeg = {glm::vec3(-60.0f * tuck, 0, 0), glm::vec3(-50.0f * tuck, 0, 0)};
            p.lowerLeg = {glm::vec3(90.0f * tuck, 0, 0), glm::vec3(80.0f * tuck, 0, 0)};
            Arms(p, -150.0f * tuck, 20.0f, -20);
            p.spine.x = 10.0f * tuck;
            break;
        }
        case RunnerClip::Fall: {
            const float flail = std::sin(w * 2.0f);
            Arms(p, -120.0f, 40.0f + 30.0f * flail, -30);
            p.upperLeg = {glm::vec3(-30.0f * flail, 0, -8), glm::vec3(30.0f * flail, 0, 8)};
            p.lowerLeg = {glm::vec3(40, 0, 0), glm::vec3(40, 0, 0)};
            p.spine.x = -15.0f;
            break;
        }
        case RunnerClip::Push: {
            // Pushes out fully by u = 0.4, then eases back part of the way: 0.7 at u = 0.7 and 0.4
            // at the end. Both halves give 1 at u = 0.4, so there is no jump between them.
            const float shove = u < 0.4f ? Smooth(u / 0.4f) : 1.0f - Smooth((u - 0.4f) / 0.6f) * 0.6f;
            Arms(p, -85.0f * shove, 12.0f, -15.0f * (1.0f - shove));
            p.spine.x = 25.0f * shove;
            p.upperLeg = {glm::vec3(-30.0f * shove, 0, 0), glm::vec3(20.0f * shove, 0, 0)};
            p.lowerLeg = {glm::vec3(20.0f * shove, 0, 0), glm::vec3(10.0f * shove, 0, 0)};
            break;
        }
        case RunnerClip::DieShot: {
            // Thrown back onto the ground.
            const float k = Smooth(u / 0.7f);
            p.hips.x = -88.0f * k;
            p.hipsHeight = 0.9f - 0.72f * k;
            Arms(p, -40.0f * k, 70.0f * k, -10);
            p.upperLeg = {glm::vec3(-25.0f * k, 0, -10.0f * k), glm::vec3(-10.0f * k, 0, 12.0f * k)};
            p.lowerLeg = {glm::vec3(30.0f * k, 0, 0), glm::vec3(15.0f * k, 0, 0)};
            p.head.x = 20.0f * k;
            break;
        }
        case RunnerClip::DieSaw: {
            // Spun round and dropped face down.
            const float k = Smooth(u);
            // One and a half turns, finished at u = 1 / 1.4, about 0.71. The drop starts at 0.4,
            // so the body is still turning as it tips. Over the animator's twelve intervals the
            // turn stays below 95 degrees per key; far fewer keys could pass half a turn and blur
            // its direction.
            p.hips.y = 540.0f * Smooth(std::min(u * 1.4f, 1.0f));
            p.hips.x = 85.0f * Smooth((u - 0.4f) / 0.6f);
            p.hipsHeight = 0.9f - 0.7f * Smooth((u - 0.4f) / 0.6f);
            Arms(p, -30.0f, 80.0f * k, -20);
            p.upperLeg = {glm::vec3(10, 0, -20.0f * k), glm::vec3(-10, 0, 20.0f * k)};
            break;
        }
        case RunnerClip::DieFall: {
            const float flail = std::sin(w * 3.0f);
            Arms(p, -160.0f + 30.0f * flail, 30.0f, -20);
            p.upperLeg = {glm::vec3(-50.0f - 20.0f * flail, 0, 0), glm::vec3(-20.0f + 20.0f * flail, 0, 0)};
            p.lowerLeg = {glm::vec3(60, 0, 0), glm::vec3(50, 0, 0)};
            p.spine.x = -25.0f;
            p.head.x = -20.0f;
            break;
        }
        case RunnerClip::Dance: {
            const float s = std::sin(w), s2 = std::sin(w * 2.0f);
            p.hips.z = 8.0f * s;
            // The spine leans against the hips, so the upper body stays over the feet.
            p.spine.z = -12.0f * s;
            p.head.z = 10.0f * s2;
            p.hipsHeight = 0.9f - 0.05f * std::abs(s2);
            // Both arms get the same sign of s2, so they sway overhead to the same side instead of
            // mirroring.
            p.upperArm = {glm::vec3(-150, 0, -20.0f - 20.0f * s2), glm::vec3(-150, 0, 20.0f - 20.0f * s2)};
            p.lowerArm = {glm::vec3(-30.0f * s, 0, 0), glm::vec3(30.0f * s, 0, 0)};
            // Clipping s at zero splits the cycle: the left knee lifts in the first half and the
            // right one in the second.
            p.upperLeg = {glm::vec3(-20.0f * std::max(0.0f, s), 0, -5), glm::vec3(-20.0f * std::max(0.0f, -s), 0, 5)};
            p.lowerLeg = {glm::vec3(30.0f * std::max(0.0f, s), 0, 0), glm::vec3(30.0f * std::max(0.0f, -s), 0, 0)};
            break;
        }
        case RunnerClip::Pull: {
            // Leaning back on a rope held in front, feet stepping.
            const float s = std::sin(w);
            p.spine.x = -28.0f + 4.0f * s;
            Arms(p, -75.0f, 8.0f, -25.0f + 10.0f * s);
            // The legs move in opposite directions around different centres, -35 and 10, so the
            // left foot stays in front while both step.
            p.upperLeg = {glm::vec3(-35.0f + 15.0f * s, 0, 0), glm::vec3(10.0f - 15.0f * s, 0, 0)};
            p.lowerLeg = {glm::vec3(25, 0, 0), glm::vec3(30, 0, 0)};
            p.hipsHeight = 0.84f;
            break;
        }
        case RunnerClip::Throw: {
            // Right arm winds back over the shoulder, then whips forward.
            const float wind = Smooth(u / 0.45f), release = Smooth((u - 0.45f) / 0.3f);
            // The right arm goes from 0 to -160 at u = 0.45, then to 40 at u = 0.75, where it
            // stays. The left arm keeps its resting pose.
            p.upperArm[1] = glm::vec3(-160.0f * wind + 200.0f * release, 0, 15);
            p.lowerArm[1] = glm::vec3(-70.0f * wind + 60.0f * release, 0, 0);
            p.spine.x = -10.0f * wind + 30.0f * release;
            p.spine.y = 25.0f * wind - 40.0f * release;
            p.upperLeg = {glm::vec3(-25.0f * release, 0, 0), glm::vec3(10.0f * release, 0, 0)};
            break;
        }
        case RunnerClip::HammerIdle:
            // Both hands on the handle, the hammer's head resting low in front, breathing.
            p.spine.x = 8.0f + 2.0f * std::sin(w);
            Arms(p, -35.0f + 3.0f * std::sin(w), -12.0f, -20.0f);
            p.upperLeg = {glm::vec3(-8, 0, 6), glm::vec3(8, 0, -6)};
            break;
        case RunnerClip::HammerBase:
        case RunnerClip::HammerSpecial: {
            // Up over the head, then down onto the pad at the impact, held there; the special one leaps.
            const bool special = clip == RunnerClip::HammerSpecial;
            // Read from the clip table, so a new impact there moves the whole swing with it. It
            // must be above zero, because it is used as a divisor below.
            const float impact = ClipInfo(clip).impact;
            // The lift takes the first three quarters of the time to impact and the strike the
            // last quarter. With 0.62, the hammer is up at u = 0.465 and down at 0.62.
            const float lift = Smooth(u / (impact * 0.75f)), strike = Smooth((u - impact * 0.75f) / (impact * 0.25f));
            const float recover = Smooth((u - impact - 0.1f) / 0.3f);
            // The arms go from -35 to -185 at the top of the lift and to -15 at the impact.
            const float arm = -35.0f - 150.0f * lift + 170.0f * strike;
            Arms(p, arm, -12.0f, -20.0f - 30.0f * lift + 30.0f * strike);
            // The back bends from 8 to -14 while lifting and to 26 on the blow. After a hold of a
            // tenth of the clip, recover brings it back towards 6.
            p.spine.x = 8.0f - 22.0f * lift + 40.0f * strike - 20.0f * recover;
            p.head.x = 10.0f * lift - 10.0f * strike;
            p.upperLeg = {glm::vec3(-8.0f - 20.0f * strike, 0, 6), glm::vec3(8, 0, -6)};
            p.lowerLeg = {glm::vec3(25.0f * strike, 0, 0), glm::vec3(10.0f * strike, 0, 0)};
            // Highest at half the time to impact and back to zero at the impact, so the leap lands
            // with the blow. The clamp keeps it at zero afterwards.
            const float leap = special ? std::sin(std::numbers::pi_v<float> * std::clamp(u / impact, 0.0f, 1.0f)) : 0.0f;
            p.hipsHeight = 0.9f + 0.35f * leap - 0.08f * strike * (1.0f - recover);
            break;
        }
    }
    return p;
}

}  // namespace

// There is no range check: the value must be one of the clips in the table.
const RunnerClipInfo& ClipInfo(RunnerClip clip) { return kClips[static_cast<size_t>(clip)]; }

// Hands out the static table itself, so the pointer stays valid and must not be freed.
const RunnerClipInfo* AllClips(int& count) {
    count = static_cast<int>(kClips.size());
    return kClips.data();
}

RunnerPose SampleRunnerPose(RunnerClip clip, float seconds) {
    const RunnerClipInfo& info = ClipInfo(clip);
    // Loops wrap, so Run at 1.5 s shows its pose at 0.3 s. One-shot clips hold their last pose, so
    // Jump at 2 s stays at 0.8 s. Negative times count as 0.
    const float t = info.loops ? std::fmod(std::max(seconds, 0.0f), info.length) : std::clamp(seconds, 0.0f, info.length);
    const Pose p = Sample(clip, t, info.length);
    return {{p.hips, p.spine, p.head, p.upperArm[0], p.upperArm[1], p.lowerArm[0], p.lowerArm[1], p.upperLeg[0],
             p.upperLeg[1], p.lowerLeg[0], p.lowerLeg[1]},
            p.hipsHeight};
}

// Needs a rig filled by BuildRunner, since the joints are used without a null check.
void PoseRunner(const RunnerRig& rig, RunnerClip clip, float seconds) {
    const RunnerPose pose = SampleRunnerPose(clip, seconds);
    // Must list the joints in the same order as SampleRunnerPose lists the angles, or limbs take
    // each other's rotation.
    Platform::Transform* bones[] = {rig.hips,        rig.spine,       rig.head,        rig.upperArm[0],
                                    rig.upperArm[1], rig.lowerArm[0], rig.lowerArm[1], rig.upperLeg[0],
                                    rig.upperLeg[1], rig.lowerLeg[0], rig.lowerLeg[1]};
    for (size_t i = 0; i < pose.euler.size(); ++i) bones[i]->SetLocalEulerAngles(pose.euler[i]);
    // Sets the full local position, so x and z return to 0. Movement along the course belongs on
    // the root.
    rig.hips->SetLocalPosition({0, pose.hipsHeight, 0});
}

}  // namespace Doll
