/*
 * Splits the reading of a swipe between two loops: Update notes where the pointer is on each frame
 * with the button in use, and FixedUpdate turns the press and release edges into calls of Press
 * and Release. A finished swipe leaves through ac_threw.
 */
#include "game/minigames/marbles/InputMarble.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"

namespace Doll {

void InputMarble::SetActive(bool value) {
    active_ = value;
    // Cleared in both directions, so a swipe cut off by switching the input off cannot be finished
    // later.
    pressed_ = false;
}

void InputMarble::Press(float time, const glm::vec3& viewport) {
    timeDown = time;
    pointStart = viewport;
    pressed_ = true;
}

std::optional<InputMarble::Throw> InputMarble::Release(float time, const glm::vec3& viewport) {
    if (!pressed_) return std::nullopt;
    pressed_ = false;
    timeUp = time;
    pointEnd = viewport;
    // Pressed at (0.5, 0.2) and released at (0.5, 0.8) half a second later, the swipe gives dir
    // (0, 0.6, 0) and speed 1.2.
    const float seconds = timeUp - timeDown;
    const float speed = seconds > 0.0f ? glm::distance(pointStart, pointEnd) / seconds : 0.0f;
    return Throw{pointEnd - pointStart, speed};
}

namespace {

// The pointer in the main camera's viewport (0-1 across and up).
std::optional<glm::vec3> Viewport() {
    const Platform::Camera* camera = Platform::Camera::main();
    if (!camera) return std::nullopt;
    const glm::vec2 p = Platform::Input::mousePosition();
    return glm::vec3{p.x / static_cast<float>(camera->pixelWidth()), p.y / static_cast<float>(camera->pixelHeight()),
                     0.0f};
}

}  // namespace

void InputMarble::Update() {
    if (!Platform::Input::GetMouseButton(0) && !Platform::Input::GetMouseButtonDown(0) &&
        !Platform::Input::GetMouseButtonUp(0))
        return;
    const std::optional<glm::vec3> at = Viewport();
    if (!at) return;
    if (Platform::Input::GetMouseButtonDown(0)) downAt_ = *at;
    // Written on the press, hold and release frames alike, so it ends up at the place of the
    // release.
    upAt_ = *at;
}

void InputMarble::FixedUpdate() {
    if (!active_) return;
    const bool down = Platform::Input::GetMouseButtonDownInFixedStep(0);
    const bool up = Platform::Input::GetMouseButtonUpInFixedStep(0);
    if (!down && !up) return;
    const std::optional<glm::vec3> now = Viewport();
    if (!now) return;
    // An edge of a frame without a step reaches the next frame's step, when the finger has moved on or gone: the
    // places are those its own frame saw.
    if (down) Press(Platform::Time::time(), Platform::Input::GetMouseButtonDown(0) ? *now : downAt_);
    // Handled after the press, so that both edges in one step still make a whole swipe.
    if (up)
        if (const std::optional<Throw> t =
                Release(Platform::Time::time(), Platform::Input::GetMouseButtonUp(0) ? *now : upAt_);
            t && ac_threw)
            ac_threw(t->dir, t->speed);
}

}  // namespace Doll
