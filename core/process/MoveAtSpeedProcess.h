#pragma once
#include <glm/vec3.hpp>

#include "core/process/Process.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjRef.h"

namespace Tamsort::Core::Runtime {

// Moves an object's world position from start to end at a speed (units per second), ending on arrival.
class MoveAtSpeedProcess : public Process {
public:
    MoveAtSpeedProcess(Platform::GameObject* _target, const glm::vec3& _start, const glm::vec3& _end,
                               float _speed);

    void Update(float dt) override;
    void Pause(bool isPause) override {}
    void OnBegin() override { elapsed = 0.0f; }
    void OnTerminate() override {}

private:
    Platform::ObjRef<Platform::GameObject> target;
    glm::vec3 start;
    glm::vec3 end;
    float speed;
    float journeyLength;
    float elapsed = 0.0f;
};

}  // namespace Tamsort::Core::Runtime
