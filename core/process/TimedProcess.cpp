/*
 * Adds up time until duration is reached, then leaves the last report to OnTerminate.
 */
#include "core/process/TimedProcess.h"

namespace Tamsort::Core::Runtime {

void TimedProcess::Update(float dt) {
    t += dt;
    if (t >= duration)
        Terminate();
    else
        TimeUpdated();
}

void TimedProcess::OnTerminate() {
    // Drops any overshoot, so the last report is for exactly the full duration.
    t = duration;
    TimeUpdated();
}

}  // namespace Tamsort::Core::Runtime
