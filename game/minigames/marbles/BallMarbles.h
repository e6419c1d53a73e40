#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Rigidbody;
}

namespace Doll {

class MarblesController;

// A pooled marble: a real physics ball that waits weightless where it is placed, is thrown once and rolls; the
// hole's volume (tagged "Finish") counts it in once.
class BallMarbles : public Platform::Component {
public:
    // The throw is a change of velocity of speed × (0, kLift, the swipe's upward length): a full swipe up the
    // screen (about 0.6 of it) reaches the hole of the station's lane.
    static constexpr float kLift = 0.5f;

    Platform::ObjRef<Platform::Rigidbody> rig;
    float speed = 0.0f;  // Config::speedMarble, read when the marble is made
    bool isinhole = false;
    int index = 0;  // its throw, 0 to 4
    Platform::ObjRef<MarblesController> controller;

    // Into play at its place: still and weightless until thrown.
    void SetInfo(MarblesController* owner);
    // Thrown as the `_index`th marble along `dir` (only its upward length counts).
    void OnForce(int _index, const glm::vec3& dir);
    // Back to the pool, once.
    void Destroy();

    void Awake() override;
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Doll
