/*
 * Turns the frame's touches, or a scripted value, into a stick direction. Tick decides who holds
 * the stick and stores the clamped offset in raw_; the axis getters and visual() then read that
 * state until the next Tick. A scripted value takes precedence over touches. Each joystick also
 * enters itself in a shared list, which Find searches by object name.
 */
#include "platform/input/Joystick.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

// Holds non-owning pointers; the destructor must remove its own entry or Find would follow a dead
// one.
std::vector<Joystick*>& Registry() {
    static std::vector<Joystick*> all;
    return all;
}

// Shorter vectors, zero included, pass unchanged, so there is no division by zero. (3, 4) has
// length 5 and becomes (0.6, 0.8).
glm::vec2 ClampLength(glm::vec2 v) {
    const float len = glm::length(v);
    return len > 1.0f ? v / len : v;
}

}  // namespace

Joystick::Joystick() { Registry().push_back(this); }

Joystick::~Joystick() { std::erase(Registry(), this); }

const std::vector<Joystick*>& Joystick::All() { return Registry(); }

// Objects already marked for destruction are skipped, so a replacement with the same name is found
// instead.
Joystick* Joystick::Find(std::string_view name) {
    for (Joystick* j : Registry())
        if (j->gameObject() && !j->gameObject()->destroyRequested() && j->gameObject()->name() == name) return j;
    return nullptr;
}

bool Joystick::held() const { return held_ && isActiveAndEnabled(); }

// The dead zone tests the whole offset, not this axis: with 0.1, an offset of (0.05, 0.3) still
// reads 0.05 here.
float Joystick::Horizontal() const {
    if (!held() || glm::length(raw_) < deadZone_) return 0.0f;
    return raw_.x;
}

float Joystick::Vertical() const {
    if (!held() || glm::length(raw_) < deadZone_) return 0.0f;
    return raw_.y;
}

void Joystick::MoveStick(glm::vec2 direction) { stick_ = ClampLength(direction); }

void Joystick::SetDeadZone(float value) { deadZone_ = std::clamp(value, 0.0f, 1.0f); }

void Joystick::SetReferenceRadius(float pixels) { referenceRadius_ = std::max(1.0f, pixels); }

// Scales by height alone: 150 on a screen 960 high gives 75 pixels.
float Joystick::radius() const {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    const float h = s ? static_cast<float>(s->screenSize().y) : 960.0f;
    return referenceRadius_ * h / 1920.0f;
}

Joystick::Visual Joystick::visual() const {
    Visual v;
    v.radius = radius();
    if (!isActiveAndEnabled()) return v;
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    const glm::vec2 screen = s ? glm::vec2(s->screenSize()) : glm::vec2(540.0f, 960.0f);
    if (held_) {
        v.visible = true;
        // A scripted hold has no touch to supply a centre, so it is drawn at the rest position.
        v.centre = scripted_ ? restPosition_ * screen : centre_;
        v.knobOffset = raw_ * v.radius;
    } else if (stick_ != glm::vec2(0.0f)) {
        v.visible = true;
        v.centre = restPosition_ * screen;
        v.knobOffset = stick_ * v.radius;
    }
    return v;
}

void Joystick::SetScriptedValue(std::optional<glm::vec2> value) {
    // Only an actual scripted hold is released; clearing an unscripted joystick leaves a finger's
    // hold alone.
    if (scripted_ && !value) Release();
    scripted_ = value ? std::optional<glm::vec2>(ClampLength(*value)) : std::nullopt;
}

void Joystick::Release() {
    held_ = false;
    fingerId_ = -1;
    raw_ = glm::vec2(0.0f);
}

void Joystick::OnDisable() { Release(); }

// With a radius of 75, a finger 30 pixels right of the centre gives (0.4, 0).
void Joystick::Follow(glm::vec2 position) { raw_ = ClampLength((position - centre_) / radius()); }

void Joystick::Tick(const InputSystem& input) {
    if (!isActiveAndEnabled()) {
        Release();
        return;
    }
    if (scripted_) {
        held_ = true;
        fingerId_ = -1;
        raw_ = *scripted_;
        return;
    }
    const auto& touches = input.touches();
    if (held_) {
        const Touch* mine = nullptr;
        for (const Touch& t : touches)
            if (t.fingerId == fingerId_) mine = &t;
        // A finger missing from the snapshot counts as lifted.
        if (!mine || mine->phase == TouchPhase::Ended || mine->phase == TouchPhase::Canceled)
            Release();
        else
            Follow(mine->position);
    }
    // After a release above, the search goes on, so a touch that began this frame can take the
    // stick at once.
    if (held_) return;
    const glm::vec2 screen(input.screenSize());
    for (const Touch& t : touches) {
        // A finger that began elsewhere and slides into the area does not take the stick.
        if (t.phase != TouchPhase::Began) continue;
        const glm::vec2 f = t.position / screen;
        if (f.x < activeArea_.x || f.y < activeArea_.y || f.x > activeArea_.z || f.y > activeArea_.w) continue;
        if (Input::IsPointerOverUi(t.position)) continue;
        held_ = true;
        fingerId_ = t.fingerId;
        centre_ = t.position;
        raw_ = glm::vec2(0.0f);
        break;
    }
}

}  // namespace Platform
