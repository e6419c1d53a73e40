#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class LineRenderer;
class ParticleSystem;
}  // namespace Platform

namespace Doll {

// The doll's shot: a beam from the runner to the doll's eye with sparks at both ends, gone after half a second.
// Beams are made and destroyed, not pooled.
class Laser : public Platform::Component {
public:
    static constexpr float kLifetime = 0.5f;

    Platform::ObjRef<Platform::LineRenderer> _lineRenderer;
    Platform::ObjRef<Platform::ParticleSystem> particleSystem;  // at the runner's end
    Platform::ObjRef<Platform::ParticleSystem> startEff;        // at the doll's end

    // source: the runner's body; target: the eye the beam leaves from.
    void SetInfo(const glm::vec3& source, const glm::vec3& target);
};

// Scrolls a beam's texture so the laser seems to flow, at a speed that flickers from frame to frame.
class LaserEffector : public Platform::Component {
public:
    Platform::ObjRef<Platform::LineRenderer> fenceMat;
    float scrollSpeed = 0.5f;

    void Update() override;
};

}  // namespace Doll
