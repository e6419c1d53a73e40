#pragma once
#include <cstdint>
#include <vector>

namespace Tamsort::Core::Runtime {

// The device's vibrator. Desktop builds have none: every operation does nothing there.
class VibrationUtils {
public:
    static void Vibrate();
    static void Vibrate(int64_t milliseconds);
    static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    static void Cancel();
    // False on desktop, where there is no vibrator.
    static bool HasVibrator();
};

}  // namespace Tamsort::Core::Runtime
