/*
 * Measures progress from an anchor point and time, and answers with a sidestep when both have
 * stood too long.
 */
#include "app/bot/Unstick.h"

#include <glm/geometric.hpp>

namespace Doll {

void Unstick::Reset(const glm::vec3& p, float now) {
    anchor_ = p;
    anchorAt_ = now;
}

std::optional<glm::vec2> Unstick::Check(const glm::vec3& p, const glm::vec2& wanted, float now) {
    if (now < asideUntil_) return Aside();
    if (glm::length(wanted) < 0.5f || glm::distance(p, anchor_) > kProgress) {
        Reset(p, now);
        return std::nullopt;
    }
    if (now - anchorAt_ < kStuckAfter) return std::nullopt;
    side_ = -side_;
    asideUntil_ = now + kAside;
    // The clock restarts at the sidestep's end: one begun at 10 runs to 10.5, and the next can
    // come at 12.5.
    Reset(p, now + kAside);
    return Aside();
}

glm::vec2 Unstick::Aside() const { return glm::normalize(glm::vec2(side_, -0.5f)); }

}  // namespace Doll
