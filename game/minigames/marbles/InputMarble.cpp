#include "game/minigames/marbles/InputMarble.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"

namespace Doll {

void InputMarble::SetActive(bool value) {
    active_ = value;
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
    const float seconds = timeUp - timeDown;
    const float speed = seconds > 0.0f ? glm::distance(pointStart, pointEnd) / seconds : 0.0f;
    return Throw{pointEnd - pointStart, speed};
}

void InputMarble::FixedUpdate() {
    if (!active_) return;
    const Platform::Camera* camera = Platform::Camera::main();
    if (!camera) return;
    const auto viewport = [camera] {
        const glm::vec2 p = Platform::Input::mousePosition();
        return glm::vec3{p.x / static_cast<float>(camera->pixelWidth()),
                         p.y / static_cast<float>(camera->pixelHeight()), 0.0f};
    };
    // Both in one step: the press first, so that the release has its start.
    if (Platform::Input::GetMouseButtonDownInFixedStep(0)) Press(Platform::Time::time(), viewport());
    if (Platform::Input::GetMouseButtonUpInFixedStep(0))
        if (const std::optional<Throw> t = Release(Platform::Time::time(), viewport()); t && ac_threw)
            ac_threw(t->dir, t->speed);
}

}  // namespace Doll
