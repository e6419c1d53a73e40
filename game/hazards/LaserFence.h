#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class BoxCollider;
class GameObject;
class LineRenderer;
class Transform;
}  // namespace Platform

namespace Doll {

// A laser fence across the track: beams between the anchors of two posts and one deadly box between them.
class LaserFence : public Platform::Component {
public:
    Platform::Transform* leftFence = nullptr;   // its children are the beam anchors
    Platform::Transform* rightFence = nullptr;
    std::vector<Platform::ObjRef<Platform::LineRenderer>> lineRenderers;
    Platform::ObjRef<Platform::BoxCollider> boxLaserCollider;
    Platform::ObjRef<Platform::GameObject> lineGroup;
    float length = 0.0f;

    // Authoring: posts `length` apart across the fence, then the beams and the box between them.
    void SetLength();
    // Beam i from the left post's i-th anchor to the right post's; the box centred between the posts.
    void SetLines();
    void SetActiveLaser(bool active);
};

// The fence's deadly volume: live runners ("Player", or "Pushed" by the player) die of the laser; a
// condemned runner ("Untagged") passes.
class LaserLine : public Platform::Component {
public:
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Doll
