#pragma once

namespace Tamsort::Core::Runtime {

// Time through a span that begins after a delay; the clock restarts at 0 when the delay is over.
class DelayedSpan {
public:
    void Reset(float _delay, float _duration) {
        delay = _delay;
        duration = _duration;
        t = 0.0f;
        waiting = _delay > 0.0f;
    }

    // False while the delay lasts.
    bool Advance(float dt) {
        t += dt;
        if (waiting) {
            if (t < delay) return false;
            waiting = false;
            t = 0.0f;
        }
        return true;
    }

    // 0 to 1 through the span (1 for an empty span), unclamped past its end.
    float Progress() const { return duration > 0.0f ? t / duration : 1.0f; }
    bool Over() const { return !waiting && Progress() >= 1.0f; }

private:
    float delay = 0.0f;
    float duration = 0.0f;
    float t = 0.0f;
    bool waiting = false;
};

}  // namespace Tamsort::Core::Runtime
