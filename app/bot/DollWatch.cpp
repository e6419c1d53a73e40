#include "app/bot/DollWatch.h"

#include <glm/geometric.hpp>

#include "app/bot/HazardMap.h"
#include "game/hazards/Boss.h"
#include "game/hazards/FieldOfView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Doll {

namespace {
constexpr float kSightMargin = 5.0f;  // a little past her reach, to be stopped before walking into it
}

bool DollWatch::Warned(const HazardMap& map, const glm::vec3& p) {
    for (const auto& ref : map.dolls) {
        const Boss* doll = ref.Get();
        if (!doll || !doll->gameObject()->activeInHierarchy()) continue;
        const FieldOfView* fov = doll->fov.Get();
        const float reach = (fov ? fov->viewRadius : 50.0f) + kSightMargin;
        if (glm::distance(doll->transform().position(), p) > reach) continue;
        const Platform::MeshRenderer* cone = doll->fieldMesh.Get();
        if ((cone && cone->enabled()) || doll->canLazed) return true;
    }
    return false;
}

std::optional<float> DollWatch::ShortestGreen(const HazardMap& map, const glm::vec3& p) {
    std::optional<float> shortest;
    for (const auto& ref : map.dolls) {
        const Boss* doll = ref.Get();
        if (!doll || !doll->gameObject()->activeInHierarchy()) continue;
        const FieldOfView* fov = doll->fov.Get();
        if (glm::distance(doll->transform().position(), p) > (fov ? fov->viewRadius : 50.0f) + kSightMargin) continue;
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
        std::uniform_real_distribution<float> reaction(kReactionMin, kReactionMax);
        actAt_ = now + reaction(rng_);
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
