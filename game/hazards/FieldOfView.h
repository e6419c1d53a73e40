#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/loop/Routine.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Collider;
class MeshFilter;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Doll {

// One ray of the drawn cone: where it stopped and at which world yaw (degrees) it was cast.
struct ViewCastInfo {
    bool hit = false;
    glm::vec3 point{0.0f};
    float distance = 0.0f;
    float angle = 0.0f;
};

// The two sides of an edge found between neighbouring rays; (0, 0, 0) for a side not found.
struct EdgeInfo {
    glm::vec3 pointA{0.0f};
    glm::vec3 pointB{0.0f};
};

// A cone of sight on the object's forward axis. Every `delayBetweenFOVUpdates` seconds it looks for targets
// (colliders on `targetMask` within `viewRadius`, inside the cone and not hidden behind `obstacleMask`) and
// hands them to its subscribers; every frame it draws the cone as a fan on its mesh filter, cut short where
// obstacles stop the rays.
//
// Angles are world yaws in degrees about the up axis: a yaw a looks along (sin a, 0, cos a).
class FieldOfView : public Platform::Component {
public:
    using Seen = std::vector<Platform::ObjRef<Platform::Collider>>;

    float viewRadius = 50.0f;
    float viewAngle = 90.0f;
    bool hasPeripheralVision = false;
    float viewRadiusPeripheralVision = 10.0f;
    int edgeResolveIterations = 1;
    float edgeDstThreshold = 0.0f;
    float delayBetweenFOVUpdates = 0.2f;
    int targetMask = 0;
    int obstacleMask = 0;
    bool visualizeFieldOfView = true;
    int meshResolution = 10;                  // rays per degree of the cone
    int meshResolutionPeripheralVision = 10;  // ray steps round the rest of the circle
    Platform::ObjRef<Platform::MeshFilter> viewMeshFilter;
    Platform::MeshPtr viewMesh;
    std::vector<glm::vec3> viewPoints;  // world outline of the cone, rebuilt with it
    std::vector<std::function<void(const Seen&)>> ac_hit;
    Seen inFOVTargets;

    // Inside the cone with nothing on the obstacle layers in the way, not even the target's own collider.
    bool IsInFOV(const Platform::Transform& target) const;
    glm::vec3 DirFromAngle(float angleInDegrees, bool IsAngleGlobal) const;
    // One ray at world yaw `globalAngle`, at most `reach` long. Callers casting many keep the physics
    // transforms synchronised once around them (see DrawFieldOfView).
    ViewCastInfo ViewCast(float globalAngle, float reach) const;
    // Bisects between two casts for the place where sight changes.
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast, float reach) const;

    // One target search: fills inFOVTargets, tells hideables whether they are seen, calls the subscribers.
    void FindVisibleTargets();
    // Rebuilds the cone's outline and mesh (a cone whose renderer is hidden is left as it is).
    void DrawFieldOfView();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Platform::Routine FindTargetsWithDelay();
    void AddCast(const ViewCastInfo& cast, const ViewCastInfo* previous, float reach);
    void ShowDollTutorial(const Platform::Transform& target);

    // How long the doll hint stays up once the doll first sees the player.
    static constexpr float kDollHintSeconds = 4.5f;

    Platform::RoutineHandle search_;
    Platform::MeshBuilder builder_;
    Platform::ObjRef<Platform::MeshRenderer> viewRenderer_;
};

}  // namespace Doll
