#pragma once

namespace Doll {

struct Config;

// The power of the player's team in a tug of war. It starts at the middle (0.5) and drains towards the rival
// team by the second; each tap pulls it back. It ends once it leaves [pointMin, pointMax]: a win above it, a
// loss below it. Time is counted in seconds, so every frame rate plays the same tug.
class BarTug {
public:
    enum class Result { None, Win, Loss };
    static constexpr float kStart = 0.5f;

    float delta = kStart;
    float deltadistanceAuto = 0.0f;   // power lost per second
    float deltadistanceTouch = 0.0f;  // power gained per tap
    float pointMin = 0.0f;
    float pointMax = 1.0f;
    bool touch = false;  // the bar is running

    // The tuning, from the loaded configuration (which refuses end points the bar could not reach).
    void SetTuning(const Config& config);
    // Back to the middle, stopped.
    void SetInfo();
    void Play() { touch = true; }
    // One frame of `dt` seconds with `taps` new taps; the result when this frame ends the tug (it stops then).
    Result Tick(float dt, int taps);
    // What the bar shows: the power within 0..1.
    float Shown() const;
};

}  // namespace Doll
