#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Component.h"

namespace Platform {

class InputSystem;

// The floating on-screen joystick. It appears where a touch begins on the free part of the screen (inside its
// active area and not over a UI element, see Input::SetPointerOverUiQuery), follows that finger while it is
// down, and disappears when it lifts. Horizontal()/Vertical() are the finger's offset from where it began over
// the stick's radius, clamped to length 1; offsets shorter than the dead zone read 0. Disabled (Disable(), the
// component switched off or its object inactive) it is not held, reads 0 and ignores touches — and the
// keyboard axes read 0 too. Game code finds it by its object's name: Joystick::Find("Joystick").
// The InputSystem updates it at the start of each frame; the UI draws it from visual().
class Joystick : public Component {
public:
    Joystick();
    ~Joystick() override;

    // The first joystick whose object has this name (enabled or not), or nullptr.
    static Joystick* Find(std::string_view name);
    static const std::vector<Joystick*>& All();

    bool held() const;
    float Horizontal() const;
    float Vertical() const;
    glm::vec2 Direction() const { return {Horizontal(), Vertical()}; }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    bool isEnabled() const { return isActiveAndEnabled(); }
    // Shows a direction on the stick graphic without touching the values (keyboard steering); (0, 0) centres it.
    void MoveStick(glm::vec2 direction);

    float deadZone() const { return deadZone_; }
    void SetDeadZone(float value);
    // The stick's travel in pixels of the 1080 x 1920 reference screen (scaled to the real screen's height).
    float referenceRadius() const { return referenceRadius_; }
    void SetReferenceRadius(float pixels);
    float radius() const;  // in screen pixels
    // Where touches may start the stick: (x0, y0, x1, y1) as fractions of the screen from the bottom-left.
    glm::vec4 activeArea() const { return activeArea_; }
    void SetActiveArea(const glm::vec4& area) { activeArea_ = area; }
    // Where the idle stick is drawn, as a fraction of the screen (bottom middle by default).
    glm::vec2 restPosition() const { return restPosition_; }
    void SetRestPosition(glm::vec2 fraction) { restPosition_ = fraction; }

    // What the renderer draws: the base circle at `centre` and the knob at centre + knobOffset (pixels).
    struct Visual {
        bool visible = false;
        glm::vec2 centre{0.0f};
        glm::vec2 knobOffset{0.0f};
        float radius = 0.0f;
    };
    Visual visual() const;

    // Scripted input holds the stick with this value (clamped to length 1) until it is cleared.
    void SetScriptedValue(std::optional<glm::vec2> value);
    std::optional<glm::vec2> scriptedValue() const { return scripted_; }

    // Engine: one frame of the floating-stick logic over the input snapshot.
    void Tick(const InputSystem& input);
    void OnDisable() override;

private:
    void Release();
    void Follow(glm::vec2 position);

    float deadZone_ = 0.1f;
    float referenceRadius_ = 150.0f;
    glm::vec4 activeArea_{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec2 restPosition_{0.5f, 0.2f};
    bool held_ = false;
    int fingerId_ = -1;
    glm::vec2 centre_{0.0f};
    glm::vec2 raw_{0.0f};  // clamped offset / radius, before the dead zone
    glm::vec2 stick_{0.0f};
    std::optional<glm::vec2> scripted_;
};

}  // namespace Platform
