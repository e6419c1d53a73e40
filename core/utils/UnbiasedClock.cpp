/*
 * Adds a process-wide offset to the platform's monotonic time; Advance ignores zero and negative
 * steps, so that offset never shrinks.
 */
#include "core/utils/UnbiasedClock.h"

#include "platform/util/Clock.h"

namespace Tamsort::Core::Runtime {
namespace {
double g_advanced = 0.0;
}

double UnbiasedClock::Seconds() { return Platform::Clock::MonotonicSeconds() + g_advanced; }

void UnbiasedClock::Advance(double seconds) {
    if (seconds > 0.0) g_advanced += seconds;
}

}  // namespace Tamsort::Core::Runtime
