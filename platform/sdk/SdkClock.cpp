/*
 * Turns the platform clock's time since its epoch into fractional seconds.
 */
#include "platform/sdk/SdkClock.h"

#include <chrono>

#include "platform/util/Clock.h"

namespace Platform {

double SdkWallSeconds() { return std::chrono::duration<double>(Clock::Now().time_since_epoch()).count(); }

}  // namespace Platform
