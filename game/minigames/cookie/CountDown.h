#pragma once
#include <string>

namespace Doll {

// The cookie's countdown in whole seconds. A second is counted on the first tick more than a second of game
// time after the last, so it runs a little slower than the clock, as a frame-driven count does.
class CountDown {
public:
    int count = 0;      // seconds left
    float time = 0.0f;  // game time of the last count
    bool isrun = false;

    // Starts from `seconds` at game time `now`.
    void Play(int seconds, float now);
    // One frame at game time `now`: true when a second was counted.
    bool Tick(float now);
    // Run out: the tick that showed 00:00 has been.
    bool expired() const { return count < 1; }

    // "mm:ss", two digits each.
    static std::string Text(int seconds);
    std::string Text() const { return Text(count); }
};

}  // namespace Doll
