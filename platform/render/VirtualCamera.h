#pragma once
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"
#include "platform/util/LiveList.h"

namespace Platform {

enum class FollowSpace {
    World,        // the offset is in world axes
    TargetLocal,  // the offset turns with the target
};

// One placed view of the camera rig. While it follows a target it keeps `followOffset` from it; while it
// looks at a target it turns to face it; otherwise its own object's pose is the view. The rig's brain shows
// the live one: of the active virtual cameras, the highest priority, and among those the most recently
// activated.
class VirtualCamera : public Component, public LiveList<VirtualCamera> {
public:
    int priority = 10;
    float fieldOfView = 60.0f;
    glm::vec3 followOffset{0.0f, 6.0f, -9.0f};
    FollowSpace followSpace = FollowSpace::World;
    float followDamping = 0.0f;  // seconds to close most of a gap to the target; 0 follows rigidly
    glm::vec3 lookAtOffset{0.0f, 1.0f, 0.0f};

    void SetFollow(Transform* target);
    Transform* follow() const;
    void SetLookAt(Transform* target);
    Transform* lookAt() const;

    // Activation order: later activation wins a priority tie.
    uint64_t activationSequence() const { return activation_; }
    void MoveToTopOfPrioritySubqueue();
    bool IsLive() const { return Live() == this; }

    // The live virtual camera, or nullptr when none is active.
    static VirtualCamera* Live();

    // Moves this object to the view it wants now, damped over dt seconds (the brain calls it each frame).
    void UpdateView(float dt);

    void OnEnable() override;

private:
    glm::vec3 DesiredPosition() const;

    ObjRef<GameObject> follow_;
    ObjRef<GameObject> lookAt_;
    uint64_t activation_ = 0;
    bool snap_ = true;
};

}  // namespace Platform
