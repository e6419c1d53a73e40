#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Input.h"

namespace Platform {

class InputSystem;

// Input from a script instead of the devices: for tests and the autoplay bot. Installed with
// InputSystem::UseScriptedInput(); live SDL input is then ignored. Everything goes through the same snapshot
// logic as real input (phases, edges, the mouse mirror, the floating joystick).
//
// "Now" calls take effect in the next frame's snapshot. Timeline calls schedule actions `at` seconds of real
// (unscaled) time from the current frame; a hold of 0 releases in the frame after the press.
class ScriptedInput {
public:
    explicit ScriptedInput(InputSystem& system);

    // Now.
    void TouchDown(int fingerId, glm::vec2 position);
    void TouchMove(int fingerId, glm::vec2 position);
    void TouchUp(int fingerId);
    void MouseDown(glm::vec2 position, int button = 0);
    void MouseMove(glm::vec2 position);
    void MouseUp(int button = 0);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Holds the named joystick at this value from the next frame on (each frame, so a joystick created later
    // picks it up) until ReleaseJoystick.
    void SetJoystick(glm::vec2 value, std::string_view joystick = "Joystick");
    void ReleaseJoystick(std::string_view joystick = "Joystick");

    // Timeline.
    void Tap(glm::vec2 position, float at = 0.0f, float hold = 0.0f, int fingerId = 0);
    void Swipe(glm::vec2 from, glm::vec2 to, float duration, float at = 0.0f, int fingerId = 0);
    void PressKey(KeyCode key, float at = 0.0f, float hold = 0.0f);
    void HoldJoystick(glm::vec2 value, float at, float duration, std::string joystick = "Joystick");
    void At(float at, std::function<void(ScriptedInput&)> action);

    // Nothing scheduled is left.
    bool idle() const { return timeline_.empty(); }
    void Clear();
    // The real time of the current frame.
    float now() const { return now_; }

    // Engine: runs what is due (InputSystem::BeginFrame calls it before taking the snapshot).
    void Advance(float now);
    // Engine: lets go of every joystick it holds.
    void ReleaseJoysticks();

private:
    struct Entry {
        float start;
        std::function<bool(ScriptedInput&, float now)> step;  // true when finished
    };
    void Schedule(float at, std::function<bool(ScriptedInput&, float)> step);

    InputSystem& system_;
    float now_ = 0.0f;
    std::vector<Entry> timeline_;
    std::map<std::string, std::optional<glm::vec2>, std::less<>> joysticks_;
};

}  // namespace Platform
