#pragma once
#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace Doll {

// Turns a swipe up the screen into a throw, read at each physics step while active: the press and the release
// of the primary pointer in the main camera's viewport (0-1 across and up). A release needs its own press: one
// with no press seen since the last throw (or since the input was switched on) throws nothing, and a press and
// release within one step throw with no speed instead of dividing by their zero time.
class InputMarble : public Platform::Component {
public:
    struct Throw {
        glm::vec3 dir;  // pointEnd - pointStart, in viewport units
        float speed;    // viewport units a second; 0 for a swipe of no time
    };

    float timeDown = 0.0f;
    float timeUp = 0.0f;
    glm::vec3 pointStart{0.0f};
    glm::vec3 pointEnd{0.0f};
    std::function<void(const glm::vec3& dir, float speed)> ac_threw;

    bool active() const { return active_; }
    // Switching it on forgets any press seen before.
    void SetActive(bool value);

    // The swipe's two ends, as the step reads them; the release answers the throw it makes, if any.
    void Press(float time, const glm::vec3& viewport);
    std::optional<Throw> Release(float time, const glm::vec3& viewport);

    // Where the pointer went down and last was while down, as each frame sees them.
    void Update() override;
    void FixedUpdate() override;

private:
    bool active_ = false;
    bool pressed_ = false;
    glm::vec3 downAt_{0.0f};
    glm::vec3 upAt_{0.0f};
};

}  // namespace Doll
