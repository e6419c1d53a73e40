#pragma once
#include <cstdint>
#include <optional>
#include <random>

#include <glm/vec3.hpp>

namespace Doll {

class HazardMap;

// Red light, green light as a careful player plays it. He watches the doll's cone: it shows while her head
// turns back (the warning) and stays while she looks (red light), so he stops as soon as it shows and goes
// again once it is gone, each time after a reaction time (0.15 to 0.25 s unless told otherwise).
class DollWatch {
public:
    static constexpr float kReactionMin = 0.15f;
    static constexpr float kReactionMax = 0.25f;

    explicit DollWatch(uint32_t seed = 1, float reactionMin = kReactionMin, float reactionMax = kReactionMax)
        : rng_(seed), reaction_(reactionMin, reactionMax) {}

    // Whether a doll facing the runner at `p`, near enough to see him, shows her cone now (one he has passed
    // looks the other way).
    static bool Warned(const HazardMap& map, const glm::vec3& p);

    // The shortest green light of the dolls that can see a runner at `p` (a head turn and the time she faces
    // away: the rhythm a player learns); none when no doll can.
    static std::optional<float> ShortestGreen(const HazardMap& map, const glm::vec3& p);

    // One frame at real time `now`, told whether the warning shows; true while the runner should stand still.
    bool Hold(bool warned, float now);
    // Whether the green light began (as the player saw it) less than `window` seconds ago, so that something
    // that cannot be stopped halfway fits before the next warning. True while no light has been seen to turn.
    bool EarlyInGreen(float now, float window) const;
    // A new run: nothing seen yet.
    void Reset();

private:
    std::mt19937 rng_;
    std::uniform_real_distribution<float> reaction_;
    bool seen_ = false;      // the warning as last seen
    bool holding_ = false;   // what the player does: lags what he sees by his reaction
    float actAt_ = 0.0f;     // when the reaction to the last change is done
    bool pending_ = false;
    std::optional<float> greenSince_;  // when the player last saw the light turn green
};

}  // namespace Doll
