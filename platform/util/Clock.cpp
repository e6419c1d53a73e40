/*
 * Reads wall time with a settable offset added, and monotonic time that the offset leaves alone.
 */
#include "platform/util/Clock.h"

namespace Platform {
namespace {
std::chrono::seconds g_wallOffset{0};
}

Clock::WallTime Clock::Now() { return std::chrono::system_clock::now() + g_wallOffset; }

std::tm Clock::LocalTime(WallTime t) {
    const std::time_t raw = std::chrono::system_clock::to_time_t(t);
    std::tm out{};
    // localtime_r fills the caller's own struct, where localtime would hand back a shared static
    // one.
    localtime_r(&raw, &out);
    return out;
}

double Clock::MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::SetWallOffset(std::chrono::seconds offset) { g_wallOffset = offset; }
std::chrono::seconds Clock::WallOffset() { return g_wallOffset; }

}  // namespace Platform
