#pragma once
#include <chrono>
#include <ctime>

namespace Platform {

// Wall time (what the device says, which the user can change) and a monotonic clock (which he cannot).
class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    static WallTime Now();
    static std::tm LocalTime(WallTime t);
    static std::tm LocalNow() { return LocalTime(Now()); }
    // Seconds since an arbitrary fixed point; never moved by a change of the device time.
    static double MonotonicSeconds();

    // Shifts the wall clock, as a user changing the device time would (tests and the bot).
    static void SetWallOffset(std::chrono::seconds offset);
    static std::chrono::seconds WallOffset();
};

}  // namespace Platform
