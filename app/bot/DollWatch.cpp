#include "app/bot/DollWatch.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "app/bot/HazardMap.h"
#include "game/hazards/Boss.h"
#include "game/hazards/FieldOfView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Doll {

namespace {

constexpr float kSightMargin = 5.0f;      // a little past her reach, to be stopped before walking into it
constexpr float kSightMarginDeg = 15.0f;  // ... and past the edge of her cone

// Whether the doll could see a runner at `p` once she looks: near enough and in front of her (or within her
// side vision). A doll already passed faces away from the runner; heeding her as well would join her red light
// to the next doll's and leave hardly a moment to run.
bool InSight(const Boss& doll, const glm::vec3& p) {
    if (!doll.gameObject()->activeInHierarchy()) return false;
    const FieldOfView* fov = doll.fov.Get();
    if (!fov) return glm::distance(doll.transform().position(), p) <= 50.0f + kSightMargin;
    const glm::vec3 eye = fov->transform().position();
    const glm::vec3 toRunner{p.x - eye.x, 0.0f, p.z - eye.z};
    const float dst = glm::length(toRunner);
    if (dst > fov->viewRadius + kSightMargin) return false;
    if (dst < 1e-3f || (fov->hasPeripheralVision && dst < fov->viewRadiusPeripheralVision + kSightMargin))
        return true;
    glm::vec3 forward = fov->transform().forward();
    forward.y = 0.0f;
    if (glm::length(forward) < 1e-3f) return true;
    const float halfAngle = std::min(fov->viewAngle * 0.5f + kSightMarginDeg, 180.0f);
    return glm::dot(glm::normalize(forward), toRunner / dst) >= std::cos(glm::radians(halfAngle));
}

}  // namespace

bool DollWatch::Warned(const HazardMap& map, const glm::vec3& p) {
    for (const auto& ref : map.dolls) {
        const Boss* doll = ref.Get();
        if (!doll || !InSight(*doll, p)) continue;
        const Platform::MeshRenderer* cone = doll->fieldMesh.Get();
        if ((cone && cone->enabled()) || doll->canLasered) return true;
    }
    return false;
}

std::optional<float> DollWatch::ShortestGreen(const HazardMap& map, const glm::vec3& p) {
    std::optional<float> shortest;
    for (const auto& ref : map.dolls) {
        const Boss* doll = ref.Get();
        if (!doll || !InSight(*doll, p)) continue;
        const float green = doll->timerotate + doll->timeWaitToStartRotate;
        if (!shortest || green < *shortest) shortest = green;
    }
    return shortest;
}

void DollWatch::Reset() {
    seen_ = holding_ = pending_ = false;
    actAt_ = 0.0f;
    greenSince_.reset();
}

bool DollWatch::EarlyInGreen(float now, float window) const {
    if (holding_ || pending_) return false;
    return !greenSince_ || now - *greenSince_ < window;
}

bool DollWatch::Hold(bool warned, float now) {
    if (warned != seen_) {
        seen_ = warned;
        actAt_ = now + reaction_(rng_);
        pending_ = true;
    }
    if (pending_ && now >= actAt_) {
        if (holding_ && !seen_) greenSince_ = now;
        holding_ = seen_;
        pending_ = false;
    }
    return holding_;
}

}  // namespace Doll
