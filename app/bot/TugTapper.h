#pragma once

namespace Platform {
class ScriptedInput;
}

namespace Doll {

class ScreenTapper;
class TugController;

// Plays a tug of war as a finger does: the start overlay is pressed, then the screen is tapped off the buttons
// at a steady rate that beats the bar's drain (twice the taps a second that would only hold it), as fast as
// the frames allow.
class TugTapper {
public:
    // Each tap is a press and a release in separate frames.
    static constexpr int kFramesPerTap = 2;
    static constexpr float kMargin = 2.0f;

    explicit TugTapper(Platform::ScriptedInput* input) : input_(input) {}

    // Each frame of a run: true while the player is in the tug (the finger is the tapper's then).
    bool Play(TugController* tug, ScreenTapper& overlay, float now);
    void Release();

    // Seconds between taps that beat the drain of `tug` by the margin.
    static float TapInterval(const TugController& tug);

private:
    Platform::ScriptedInput* input_;
    bool down_ = false;
    float lastTap_ = -1.0f;
};

}  // namespace Doll
