#pragma once
#include <optional>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/bot/BotSkill.h"

namespace Doll {

class HazardMap;

// One frame's look at the runner the bot steers.
struct RunnerView {
    glm::vec3 position{0.0f};
    float speed = 6.5f;      // units per second with the stick full forward
    bool pushReady = false;  // not winding up a push
};

// The way down the course: the nearest lane with ground ahead, nothing solid in it and clear of lit fences
// and saw blades (so a blade is passed on its far side); where only a moving blade's rail is left, the pass is
// timed so that the blade is away from the lane while the runner crosses; a lit fence across the whole way is
// waited for until it goes off. A live NPC close ahead is run into
// (that is the push) when the push is ready; a booster on the way is picked up.
namespace Steering {

// Why a lane is shut within `reach` ahead: not at all, for a while (a moving blade's rail), or for good.
enum class Shut { Open, Timed, Closed };
Shut HazardShut(float x, const glm::vec3& runner, float reach, const HazardMap& map);

// Whether a lit fence crosses lane x within `reach` ahead.
bool FenceAhead(float x, const glm::vec3& runner, float reach, const HazardMap& map);

// Whether a runner going straight on in lane x at `speed` would meet a moving blade in the next moments; a
// runner already under the rail goes on (stopping there is worse).
// `clearance` is how near the blade may come to the runner's path.
bool BladeInTheWay(float x, const glm::vec3& runner, float speed, const HazardMap& map,
                   float clearance = BotSkill::Expert().bladeClearance);

// One runner's steering from frame to frame. It keeps to a lane it chose while that stays open, so that it
// does not swing between two lanes equally near (one either side of a blade straight ahead).
class Pilot {
public:
    // Fences and blades seen as far ahead, and blades passed as close, as `skill` does.
    explicit Pilot(const BotSkill& skill = BotSkill::Expert())
        : look_(skill.hazardLook), bladeClearance_(skill.bladeClearance) {}

    // The joystick value, or none to stand still (a blade to let by, a lit fence to wait for). `pushTargets`
    // are live NPCs' positions, `pickups` the boosters still on the course.
    std::optional<glm::vec2> Steer(const RunnerView& runner, const HazardMap& map,
                                   std::span<const glm::vec3> pushTargets = {},
                                   std::span<const glm::vec3> pickups = {});
    // A new run: no lane kept.
    void Reset() { lane_.reset(); }

private:
    float look_;
    float bladeClearance_;
    std::optional<float> lane_;
};

}  // namespace Steering

}  // namespace Doll
