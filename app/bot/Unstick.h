#pragma once
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Doll {

// A runner pushed on by the stick that has got nowhere for a while is caught on something the bot's senses
// missed (a corner between two pieces, a crowd): as a player would, it backs off aside for a moment, one side
// and then the other next time, and goes on.
class Unstick {
public:
    static constexpr float kStuckAfter = 2.0f;  // game seconds without progress
    static constexpr float kAside = 0.5f;       // game seconds of the step aside
    static constexpr float kProgress = 0.5f;    // units that count as getting somewhere

    // The stick to use instead of `wanted` (the runner at `p`, game time `now`); none to keep `wanted`.
    std::optional<glm::vec2> Check(const glm::vec3& p, const glm::vec2& wanted, float now);
    // Standing still on purpose, or a new run: no progress is owed.
    void Reset(const glm::vec3& p, float now);

private:
    glm::vec2 Aside() const;

    glm::vec3 anchor_{0.0f};
    float anchorAt_ = 0.0f;
    float asideUntil_ = -1.0f;
    float side_ = 1.0f;
};

}  // namespace Doll
