/*
 * Places an object on the straight line from start to end by the share of the distance that
 * elapsed time covers, and terminates once that share reaches 1.
 */
#include "core/process/MoveAtSpeedProcess.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Tamsort::Core::Runtime {

MoveAtSpeedProcess::MoveAtSpeedProcess(Platform::GameObject* _target, const glm::vec3& _start,
                                                       const glm::vec3& _end, float _speed)
    : target(_target), start(_start), end(_end), speed(_speed), journeyLength(glm::distance(_start, _end)) {}

void MoveAtSpeedProcess::Update(float dt) {
    Platform::GameObject* object = target.Get();
    if (!object) {
        Cancel();
        return;
    }
    // Over a distance of 10 at speed 4, 0.5 s gives 2 / 10 = 0.2 of the way; 3 s gives 1.2,
    // clamped to 1 against overshoot.
    elapsed += dt;
    // No distance to go means arrived.
    const float fraction = journeyLength > 0.0f ? std::clamp(elapsed * speed / journeyLength, 0.0f, 1.0f) : 1.0f;
    object->transform().SetPosition(start + (end - start) * fraction);
    if (fraction >= 1.0f) Terminate();
}

}  // namespace Tamsort::Core::Runtime
