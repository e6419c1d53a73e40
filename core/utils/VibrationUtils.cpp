#include "core/utils/VibrationUtils.h"

namespace Tamsort::Core::Runtime {

// No vibrator on desktop; a phone build calls its platform's vibrator service from these.
void VibrationUtils::Vibrate() {}
void VibrationUtils::Vibrate(int64_t milliseconds) {}
void VibrationUtils::Vibrate(const std::vector<int64_t>& pattern, int repeat) {}
void VibrationUtils::Cancel() {}
bool VibrationUtils::HasVibrator() { return false; }

}  // namespace Tamsort::Core::Runtime
