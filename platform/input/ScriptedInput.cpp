/*
 * Plays input from code by queuing raw events on the InputSystem and by setting joystick values
 * directly. Timed actions become steps in timeline_, which Advance calls once per frame from their
 * start time until they return true. Joystick values wait in joysticks_ and are handed over at the
 * end of Advance, after the steps have had a chance to change them.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <memory>

#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"

namespace Platform {

ScriptedInput::ScriptedInput(InputSystem& system) : system_(system) {}

void ScriptedInput::TouchDown(int fingerId, glm::vec2 p) { system_.Push({InputEvent::FingerDown, fingerId, p, 0}); }
void ScriptedInput::TouchMove(int fingerId, glm::vec2 p) { system_.Push({InputEvent::FingerMove, fingerId, p, 0}); }
void ScriptedInput::TouchUp(int fingerId) { system_.Push({InputEvent::FingerUp, fingerId, {}, 0}); }
void ScriptedInput::MouseDown(glm::vec2 p, int button) { system_.Push({InputEvent::MouseDown, button, p, 0}); }
void ScriptedInput::MouseMove(glm::vec2 p) { system_.Push({InputEvent::MouseMove, 0, p, 0}); }
void ScriptedInput::MouseUp(int button) { system_.Push({InputEvent::MouseUp, button, {}, 0}); }
void ScriptedInput::KeyDown(KeyCode key) { system_.Push({InputEvent::KeyDown, 0, {}, static_cast<int32_t>(key)}); }
void ScriptedInput::KeyUp(KeyCode key) { system_.Push({InputEvent::KeyUp, 0, {}, static_cast<int32_t>(key)}); }

// A new value for the same name replaces the old one, including a release not yet passed on.
void ScriptedInput::SetJoystick(glm::vec2 value, std::string_view joystick) {
    joysticks_[std::string(joystick)] = value;
}

// The entry is emptied, not erased, so that the next Advance can pass the release to the joystick
// before dropping it.
void ScriptedInput::ReleaseJoystick(std::string_view joystick) {
    if (auto it = joysticks_.find(joystick); it != joysticks_.end()) it->second.reset();
}

// `at` counts from now_, the time given to the last Advance; negative delays count as 0.
void ScriptedInput::Schedule(float at, std::function<bool(ScriptedInput&, float)> step) {
    Entry e{now_ + std::max(0.0f, at), std::move(step)};
    // Kept in start order; equal starts keep the order they were scheduled in.
    auto it = std::upper_bound(timeline_.begin(), timeline_.end(), e.start,
                               [](float s, const Entry& x) { return s < x.start; });
    timeline_.insert(it, std::move(e));
}

void ScriptedInput::Tap(glm::vec2 position, float at, float hold, int fingerId) {
    // Shared because the step is a copyable closure whose own captures are const; -1 means not
    // pressed yet. The hold is measured from the frame that really pressed: pressed at 2.0 with a
    // hold of 0.1, it waits at 2.05 and releases in the first frame at or past 2.1.
    auto down = std::make_shared<float>(-1.0f);
    Schedule(at, [=](ScriptedInput& s, float now) {
        if (*down < 0.0f) {
            s.TouchDown(fingerId, position);
            *down = now;
            // With no hold, this falls through and queues the release in the same call as the
            // press.
            if (hold > 0.0f) return false;
        } else if (now - *down < hold) {
            return false;
        }
        s.TouchUp(fingerId);
        return true;
    });
}

// Takes at least two frames, as the first only puts the finger down. Later ones move it by elapsed
// time, not frame count: begun at 1.0 with duration 0.5, at 1.25 k is 0.5 and the finger is
// halfway.
void ScriptedInput::Swipe(glm::vec2 from, glm::vec2 to, float duration, float at, int fingerId) {
    auto start = std::make_shared<float>(-1.0f);
    Schedule(at, [=](ScriptedInput& s, float now) {
        if (*start < 0.0f) {
            s.TouchDown(fingerId, from);
            *start = now;
            return false;
        }
        // Capping k at 1 makes the last move land exactly on `to` after a late frame; a duration
        // of 0 jumps there in the second frame.
        const float k = duration > 0.0f ? std::min(1.0f, (now - *start) / duration) : 1.0f;
        s.TouchMove(fingerId, from + (to - from) * k);
        if (k < 1.0f) return false;
        s.TouchUp(fingerId);
        return true;
    });
}

// Same press, wait and release pattern as Tap, timed from the frame in which the key went down.
void ScriptedInput::PressKey(KeyCode key, float at, float hold) {
    auto down = std::make_shared<float>(-1.0f);
    Schedule(at, [=](ScriptedInput& s, float now) {
        if (*down < 0.0f) {
            s.KeyDown(key);
            *down = now;
            if (hold > 0.0f) return false;
        } else if (now - *down < hold) {
            return false;
        }
        s.KeyUp(key);
        return true;
    });
}

void ScriptedInput::HoldJoystick(glm::vec2 value, float at, float duration, std::string joystick) {
    auto start = std::make_shared<float>(-1.0f);
    // Captures the name by value, as the step outlives this call.
    Schedule(at, [=](ScriptedInput& s, float now) {
        if (*start < 0.0f) {
            s.SetJoystick(value, joystick);
            *start = now;
            if (duration > 0.0f) return false;
        } else if (now - *start < duration) {
            return false;
        }
        s.ReleaseJoystick(joystick);
        return true;
    });
}

void ScriptedInput::At(float at, std::function<void(ScriptedInput&)> action) {
    Schedule(at, [action = std::move(action)](ScriptedInput& s, float) {
        action(s);
        // Finished after one call, so the action runs once.
        return true;
    });
}

void ScriptedInput::Clear() { timeline_.clear(); }

void ScriptedInput::Advance(float now) {
    now_ = now;
    // Entries scheduled by these steps wait for the next frame.
    std::vector<Entry> due;
    std::vector<Entry> later;
    // Due entries move out of timeline_ before any step runs, so a step may call Schedule without
    // disturbing the loop below. The small tolerance lets a start that rounding put just past now
    // still run this frame.
    for (auto& e : timeline_) (e.start <= now + 1e-6f ? due : later).push_back(std::move(e));
    timeline_ = std::move(later);
    std::vector<Entry> unfinished;
    for (auto& e : due)
        if (!e.step(*this, now)) unfinished.push_back(std::move(e));
    // Unfinished steps go back in front of those still to come, so they keep their turn next
    // frame.
    timeline_.insert(timeline_.begin(), std::make_move_iterator(unfinished.begin()),
                     std::make_move_iterator(unfinished.end()));
    // A set value is passed on again every frame, which reaches joysticks created later; an empty
    // one is passed once, ending the scripted hold, and then erased.
    for (auto it = joysticks_.begin(); it != joysticks_.end();) {
        if (Joystick* j = Joystick::Find(it->first)) j->SetScriptedValue(it->second);
        it = it->second ? std::next(it) : joysticks_.erase(it);
    }
}

// Lets go immediately instead of leaving emptied entries for another Advance.
void ScriptedInput::ReleaseJoysticks() {
    for (auto& [name, value] : joysticks_)
        if (Joystick* j = Joystick::Find(name)) j->SetScriptedValue(std::nullopt);
    joysticks_.clear();
}

}  // namespace Platform
