#include "app/bot/LaneSense.h"

#include <algorithm>

#include "model/data/SceneConstants.h"
#include "platform/physics/Physics.h"

namespace Doll::LaneSense {
namespace {

using Platform::Physics;
using Platform::QueryTriggerInteraction;

// Runners, the glass and the invisible volumes are not in the way of a lane.
constexpr int kSolidLayers = Physics::kDefaultRaycastLayers & ~(Layers::RunnerMask | Layers::NPCBoxMask |
                                                                 Layers::GlassMask | Layers::LoseCheckMask);
constexpr float kEdgeMargin = 0.8f;  // how far from an edge a runner keeps
constexpr float kHalfBody = 0.4f;

}  // namespace

bool Support(float x, float z, float y) {
    Platform::RaycastHit hit;
    return Physics::Raycast({x, y + 2.0f, z}, {0, -1, 0}, hit, 5.0f, Physics::kDefaultRaycastLayers,
                            QueryTriggerInteraction::Ignore);
}

float ClearAhead(float x, float y, float z, float reach) {
    // A ball as wide as the body, swept from a little behind the runner: thin things (a gate's posts) between
    // rays would be missed, and a sweep that starts touching a corner does not report it.
    constexpr float kBack = 0.5f;
    Platform::RaycastHit hit;
    if (Physics::SphereCast({x, y + 0.55f, z - kBack}, kHalfBody, {0, 0, 1}, hit, reach + kBack, kSolidLayers,
                            QueryTriggerInteraction::Ignore))
        return std::clamp(hit.distance - kBack, 0.0f, reach);
    return reach;
}

bool GoodLane(float x, const glm::vec3& p, float reach) {
    for (float ahead : {1.0f, 2.5f})
        if (!Support(x - kEdgeMargin, p.z + ahead, p.y) || !Support(x + kEdgeMargin, p.z + ahead, p.y)) return false;
    return ClearAhead(x, p.y, p.z, reach) >= reach;
}

}  // namespace Doll::LaneSense
