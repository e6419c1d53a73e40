#include "game/runners/PlayerInput.h"

#include <glm/geometric.hpp>

#include "model/data/SceneConstants.h"
#include "platform/input/Input.h"
#include "platform/input/Joystick.h"
#include "platform/scene/Transform.h"

namespace Doll {

namespace {

// Running with (h, v), each -1..1: across and down the course in the root's own axes, facing that way.
RunnerControl Run(float h, float v, const Platform::Transform& root, float speed) {
    RunnerControl control{.run = true, .velocity = root.TransformDirection({h * speed, 0.0f, v * speed})};
    // At the centre there is no way to face: the facing stays.
    if (h != 0.0f || v != 0.0f) control.face = glm::normalize(glm::vec3(h, 0.0f, v));
    return control;
}

}  // namespace

PlayerInput PlayerInput::Read(Platform::Joystick* joystick, const Platform::Transform& root, float speed) {
    if (joystick && joystick->held()) return {Run(joystick->Horizontal(), joystick->Vertical(), root, speed), true};
    const float h = Platform::Input::GetAxisRaw(Axes::Horizontal);
    const float v = Platform::Input::GetAxisRaw(Axes::Vertical);
    if (joystick) joystick->MoveStick({h, v});
    if (h == 0.0f && v == 0.0f) return {{.run = false}, false};
    return {Run(h, v, root, speed), false};
}

}  // namespace Doll
