#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "game/runners/MovingObstacle.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Transform;
}

namespace Doll {

// A spinning saw blade, fixed or running back and forth along its rail at constant speed.
//
// The blade (`saw`) spins about its own y axis and is moved in world space: the rail runs along the trap's
// local z, between the end points `tran_points`.
class SawTrap : public Platform::Component {
public:
    std::vector<Platform::Transform*> tran_points;  // the rail's end points, in the order the blade runs
    Platform::Transform* saw = nullptr;
    bool isMoving = false;
    float speed = 0.0f;  // world units per second along the rail
    std::vector<glm::vec3> points;
    Platform::Transform* leftBase = nullptr;
    Platform::Transform* rightBase = nullptr;
    Platform::Transform* midBase = nullptr;
    float length = 0.0f;
    float offset = 0.0f;  // 0..1 from the second end point to the first

    void Start() override;

    // The path of a moving blade: the end points in order, then back to where the blade starts, all at the
    // blade's height.
    void InitPath();
    // Seconds of one loop, there and back: twice the rail divided by the speed.
    float LoopDuration() const;

    // Authoring: lay the rail out (the course builder does, from a piece's parameters).
    void SetLength();
    void SetBasePath();
    void SetMoveable();
    void SetPositionSaw();
};

// The blade's deadly trigger. Only live runners count ("Player", or "Pushed" by the player); a condemned
// runner ("Untagged") passes through.
class SawBlade : public Platform::Component, public MovingObstacle {
public:
    bool isMoving = false;
    Platform::ObjRef<SawTrap> sawTrap;

    bool IsMoving() const override { return isMoving; }
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Doll
