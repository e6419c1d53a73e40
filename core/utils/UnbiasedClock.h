#pragma once

namespace Tamsort::Core::Runtime {

// Seconds on a clock that changing the device time cannot move: how long the game spent paused is measured on it.
class UnbiasedClock {
public:
    // Seconds since an arbitrary fixed point.
    static double Seconds();
    // Moves the clock on, as time passing with the game in the background does (tests and the bot).
    static void Advance(double seconds);
};

}  // namespace Tamsort::Core::Runtime
