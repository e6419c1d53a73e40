#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/ObjRef.h"

namespace Platform {
class GameObject;
class ScriptedInput;
class Transform;
}  // namespace Platform

namespace Doll {

// Presses on-screen buttons as a finger does: a tap at the button's place on the screen, through the scripted
// input. A button still there a moment later (it was sliding in, or a frame ate the tap) is tapped again;
// one still there after the patience time is pressed directly, with a warning, so that a screen that does
// not take taps never holds the bot up.
class ScreenTapper {
public:
    static constexpr float kRetap = 0.5f;     // real seconds between taps on the same button
    static constexpr float kPatience = 4.0f;  // real seconds before the direct press
    // ... for a button that plays a video first (the button stays while the video plays).
    static constexpr float kVideoPatience = 12.0f;

    explicit ScreenTapper(Platform::ScriptedInput* input) : input_(input) {}

    // The button named `name` under `screen` that a finger can press now (shown and interactable), or none.
    static Platform::GameObject* Button(const Platform::Transform& screen, const std::string& name);

    // Wants `button` pressed; called every frame while it does (a frame without the call ends the wish, so the
    // same button wanted again later is a new press). `direct` is the button's own action, for the fallback,
    // `patience` the wait for the button to go before it; a full-screen ad over the screen holds both the taps
    // and the patience until it goes. Answers true in the frame the direct press was made.
    bool Press(Platform::GameObject* button, const std::function<void()>& direct, float now,
               float patience = kPatience);
    // Nothing is being pressed any more (the screen moved on).
    void Reset() { target_.Reset(); }

    // A full-screen ad is up: what lies under it cannot be touched.
    static bool AdCovers();

    int taps() const { return taps_; }
    int directPresses() const { return directPresses_; }

private:
    void Tap(Platform::GameObject& button);

    Platform::ScriptedInput* input_;
    Platform::ObjRef<Platform::GameObject> target_;
    float firstTap_ = 0.0f;
    float lastTap_ = 0.0f;
    uint64_t askedFrame_ = 0;  // the frame of the last call
    int taps_ = 0;
    int directPresses_ = 0;
    bool warnedNoUi_ = false;
};

}  // namespace Doll
