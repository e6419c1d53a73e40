#include "core/process/LinearInterpolateProcess.h"

#include <cmath>

namespace Tamsort::Core::Runtime {

void LinearInterpolateProcess::Update(float dt) {
    const float remaining = end - current;
    if (std::fabs(remaining) <= epsilon) {
        Terminate();
        return;
    }
    const float step = speed * dt;
    // A step that reaches or passes end lands on it: stepping over could leave the value beyond epsilon on the far
    // side, moving away from end for ever.
    const bool reaches =
        step != 0.0f && std::signbit(step) == std::signbit(remaining) && std::fabs(step) >= std::fabs(remaining);
    current = reaches ? end : current + step;
    TimedUpdate();
}

void LinearInterpolateProcess::OnTerminate() {
    current = end;
    TimedUpdate();
}

void TransformMoveXProcess::SetInfo(float _start, float _end) {
    Platform::GameObject* object = target.Get();
    start = object ? object->transform().position().x : _start;
    end = _end;
    speed = (end >= start ? 1.0f : -1.0f) * std::fabs(speed);
    current = start;
}

void TransformMoveXProcess::TimedUpdate() {
    LinearInterpolateProcess::TimedUpdate();
    Platform::GameObject* object = target.Get();
    if (!object) {
        Cancel();
        return;
    }
    glm::vec3 position = object->transform().position();
    position.x = current;
    object->transform().SetPosition(position);
}

}  // namespace Tamsort::Core::Runtime
