#include "game/hazards/FieldOfView.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ViewEvents.h"
#include "game/hazards/Hideable.h"
#include "game/runners/Player.h"
#include "platform/physics/Physics.h"
#include "platform/render/GpuContext.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace Doll {

namespace {

// Queries of one batch see the scene as it was when the batch began: the transforms are synchronised once
// instead of before every cast.
class TransformSyncSuspended {
public:
    TransformSyncSuspended() : wasAuto_(Platform::Physics::autoSyncTransforms()) {
        Platform::Physics::SyncTransforms();
        Platform::Physics::SetAutoSyncTransforms(false);
    }
    ~TransformSyncSuspended() { Platform::Physics::SetAutoSyncTransforms(wasAuto_); }
    TransformSyncSuspended(const TransformSyncSuspended&) = delete;
    TransformSyncSuspended& operator=(const TransformSyncSuspended&) = delete;

private:
    bool wasAuto_;
};

constexpr glm::vec3 kNoPoint{0.0f};

// Within the cone: strictly less than half the opening away from forward, compared on cosines so that a
// target exactly on the edge reads as outside.
bool WithinHalfAngle(const glm::vec3& forward, const glm::vec3& direction, float viewAngle) {
    return glm::dot(forward, direction) > std::cos(glm::radians(viewAngle * 0.5f));
}

}  // namespace

void FieldOfView::Awake() {
    viewMesh = std::make_shared<Platform::Mesh>("View Mesh");
    viewMesh->MarkDynamic();
    inFOVTargets.reserve(30);
}

void FieldOfView::OnEnable() { search_ = StartCoroutine(FindTargetsWithDelay()); }

void FieldOfView::OnDisable() { StopCoroutine(search_); }

Platform::Routine FieldOfView::FindTargetsWithDelay() {
    while (true) {
        FindVisibleTargets();
        co_await Platform::WaitForSeconds{delayBetweenFOVUpdates};
    }
}

glm::vec3 FieldOfView::DirFromAngle(float angleInDegrees, bool IsAngleGlobal) const {
    if (!IsAngleGlobal) angleInDegrees += transform().eulerAngles().y;
    const float a = glm::radians(angleInDegrees);
    return {std::sin(a), 0.0f, std::cos(a)};
}

bool FieldOfView::IsInFOV(const Platform::Transform& target) const {
    const glm::vec3 origin = transform().position();
    const glm::vec3 toTarget = target.position() - origin;
    const float dst = glm::length(toTarget);
    if (dst <= 1e-6f) return false;
    const glm::vec3 direction = toTarget / dst;
    if (!WithinHalfAngle(transform().forward(), direction, viewAngle)) return false;
    return !Platform::Physics::Raycast(origin, direction, dst + 0.3f, obstacleMask);
}

void FieldOfView::FindVisibleTargets() {
    const Platform::Transform& self = transform();
    const glm::vec3 origin = self.position();
    const glm::vec3 forward = self.forward();
    const TransformSyncSuspended batch;
    const std::vector<Platform::Collider*> inRange = Platform::Physics::OverlapSphere(origin, viewRadius, targetMask);
    inFOVTargets.clear();
    for (Platform::Collider* collider : inRange) {
        const Platform::Transform& target = collider->transform();
        ShowDollTutorial(target);
        // The distance first: the side vision needs it as much as the cone does.
        const glm::vec3 toTarget = target.position() - origin;
        const float dst = glm::length(toTarget);
        // A target at the very eye has no direction: it is in plain sight.
        const glm::vec3 direction = dst > 1e-6f ? toTarget / dst : forward;
        const bool looked = WithinHalfAngle(forward, direction, viewAngle) ||
                            (hasPeripheralVision && dst < viewRadiusPeripheralVision);
        bool seen = false;
        if (looked) {
            Platform::RaycastHit hit;
            seen = !Platform::Physics::Raycast(origin, direction, hit, dst, obstacleMask) ||
                   hit.transform->position() == target.position();
        }
        if (seen) inFOVTargets.emplace_back(collider);
        if (auto* hideable = target.gameObject()->GetComponent<IHideable>()) {
            if (seen)
                hideable->OnFOVEnter();
            else
                hideable->OnFOVLeave();
        }
    }
    for (const auto& subscriber : ac_hit) subscriber(inFOVTargets);
}

void FieldOfView::ShowDollTutorial(const Platform::Transform& target) {
    // The player is asked for first: the tutorial flags are read from the store.
    if (!target.gameObject()->GetComponent<Player>()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->PlayerProfile) return;
    TutorialProfile& tutorial = gm->PlayerProfile->TutorialProfile;
    if (tutorial.GetTutorProccess(TutorType::Doll_In, false)) return;
    auto& bus = Tamsort::Core::Runtime::EventManager::Instance();
    bus.Raise(TutorialStepEvent(TutorType::Doll_In));
    tutorial.SaveDoneTutor(TutorType::Doll_In);
    // Done as soon as it is shown: nothing the player does dismisses it, so it goes after a while.
    bus.Raise(TutorialDoneEvent(kDollHintSeconds));
}

ViewCastInfo FieldOfView::ViewCast(float globalAngle, float reach) const {
    const glm::vec3 origin = transform().position();
    const glm::vec3 direction = DirFromAngle(globalAngle, true);
    Platform::RaycastHit hit;
    if (Platform::Physics::Raycast(origin, direction, hit, reach, obstacleMask))
        return {true, hit.point, hit.distance, globalAngle};
    return {false, origin + direction * reach, reach, globalAngle};
}

EdgeInfo FieldOfView::FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast, float reach) const {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    EdgeInfo edge;
    for (int i = 0; i < edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) / 2.0f;
        const ViewCastInfo cast = ViewCast(angle, reach);
        // Always against the cast passed in, not the refined one.
        const bool sameSide = cast.hit == minViewCast.hit &&
                              !(std::abs(minViewCast.distance - cast.distance) > edgeDstThreshold);
        if (sameSide) {
            minAngle = angle;
            edge.pointA = cast.point;
        } else {
            maxAngle = angle;
            edge.pointB = cast.point;
        }
    }
    return edge;
}

void FieldOfView::LateUpdate() {
    Platform::MeshFilter* filter = viewMeshFilter.Get();
    if (!visualizeFieldOfView) {
        if (filter) filter->SetMesh(nullptr);
        return;
    }
    if (filter) {
        if (filter->mesh() != viewMesh) filter->SetMesh(viewMesh);
        if (!viewRenderer_ || viewRenderer_->gameObject() != filter->gameObject())
            viewRenderer_ = filter->GetComponent<Platform::MeshRenderer>();
    }
    // Nobody sees a hidden cone, and nothing else reads it.
    if (const Platform::MeshRenderer* renderer = viewRenderer_.Get(); renderer && !renderer->enabled()) return;
    // Nor a cone in a run that draws no frames (headless), where its hundreds of rays a frame were most of the
    // run's time. The transforms are synchronised all the same, as the cone's rays have them, so that a run
    // plays out alike whether it is drawn or not (Bullet's pairs come in the order of its synchronisations).
    if (!Platform::GpuContext::Available()) {
        Platform::Physics::SyncTransforms();
        return;
    }
    DrawFieldOfView();
}

void FieldOfView::AddCast(const ViewCastInfo& cast, const ViewCastInfo* previous, float reach) {
    if (previous) {
        const bool edgeDstThresholdExceeded = std::abs(previous->distance - cast.distance) > edgeDstThreshold;
        if (previous->hit != cast.hit || (previous->hit && cast.hit && edgeDstThresholdExceeded)) {
            const EdgeInfo edge = FindEdge(*previous, cast, reach);
            if (edge.pointA != kNoPoint) viewPoints.push_back(edge.pointA);
            if (edge.pointB != kNoPoint) viewPoints.push_back(edge.pointB);
        }
    }
    viewPoints.push_back(cast.point);
}

void FieldOfView::DrawFieldOfView() {
    const Platform::Transform& self = transform();
    const float yaw = self.eulerAngles().y;
    const TransformSyncSuspended batch;
    viewPoints.clear();
    // Rounded half to even, as the ray count is specified.
    const int stepCount = static_cast<int>(std::nearbyint(viewAngle * static_cast<float>(meshResolution)));
    if (stepCount > 0) {
        const float step = viewAngle / static_cast<float>(stepCount);
        ViewCastInfo previous;
        for (int i = 0; i <= stepCount; ++i) {
            const ViewCastInfo cast = ViewCast(yaw - viewAngle / 2.0f + step * static_cast<float>(i), viewRadius);
            AddCast(cast, i > 0 ? &previous : nullptr, viewRadius);
            previous = cast;
        }
    }
    if (hasPeripheralVision && viewAngle < 360.0f && meshResolutionPeripheralVision > 0) {
        const float around = 360.0f - viewAngle;
        ViewCastInfo previous;
        for (int i = 0; i <= meshResolutionPeripheralVision; ++i) {
            const float angle = yaw + viewAngle / 2.0f +
                                around * static_cast<float>(i) / static_cast<float>(meshResolutionPeripheralVision);
            const ViewCastInfo cast = ViewCast(angle, viewRadiusPeripheralVision);
            AddCast(cast, i > 0 ? &previous : nullptr, viewRadiusPeripheralVision);
            previous = cast;
        }
    }

    // A fan round the object's origin through the outline, in the object's space.
    builder_.Clear();
    builder_.AddVertex(glm::vec3(0.0f));
    const glm::mat4 toLocal = self.worldToLocalMatrix();  // inverted once for the whole outline
    for (const glm::vec3& point : viewPoints) builder_.AddVertex(glm::vec3(toLocal * glm::vec4(point, 1.0f)));
    for (uint32_t k = 0; k + 2 <= static_cast<uint32_t>(viewPoints.size()); ++k) builder_.AddTriangle(0, k + 1, k + 2);
    builder_.ApplyTo(*viewMesh);
}

}  // namespace Doll
