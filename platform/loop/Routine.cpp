#include "platform/loop/Routine.h"

#include <string>

#include "platform/loop/RoutineScheduler.h"
#include "platform/util/Log.h"

namespace Platform {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an exception");
    }
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle h) {
    detail::RoutineState& s = *promise->state;
    const RoutineScheduler& clock = *s.scheduler;
    s.leaf = h;
    s.wait = kind;
    s.condition = std::move(condition);
    s.frame = clock.frame();
    if (kind == detail::WaitKind::ScaledTime) s.deadline = clock.scaledTime() + amount;
    if (kind == detail::WaitKind::RealTime) s.deadline = clock.realTime() + amount;
    // Asked for during the end-of-frame pass, the end of this frame has already come: wait for the next.
    if (kind == detail::WaitKind::EndOfFrame && clock.inEndOfFrame()) s.frame = clock.frame() + 1;
}

}  // namespace Platform
