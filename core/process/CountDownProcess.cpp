#include "core/process/CountDownProcess.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "core/utils/UnbiasedClock.h"

namespace Tamsort::Core::Runtime {
namespace {
#if defined(__APPLE__) && TARGET_OS_IOS
constexpr bool kIos = true;
#else
constexpr bool kIos = false;
#endif
}  // namespace

void CountDownProcess::SetInfo(int _startNumber, int _endNumber) {
    startNumber = _startNumber;
    endNumber = _endNumber;
}

void CountDownProcess::OnBegin() {
    timer = 0.0f;
    pausedDuration = 0.0f;
    startPauseTime.reset();
    current = startNumber;
    TimeUpdateCallback.Invoke(startNumber);
}

void CountDownProcess::Update(float dt) {
    // The pause is counted in full on resume; frames that still arrive meanwhile (a desktop window left running
    // while minimised) would count it twice.
    if (startPauseTime) return;
    Advance(dt);
}

void CountDownProcess::Advance(float dt) {
    timer += dt;
    if (timer < 1.0f) return;
    --current;
    TimedUpdate();
    if (current > endNumber)
        timer = 0.0f;
    else
        Terminate();
}

void CountDownProcess::Pause(bool isPause) {
    if (isPause) {
        // Focus loss and pause may both report it; the pause began at the first.
        if (!startPauseTime) startPauseTime = UnbiasedClock::Seconds();
        return;
    }
    if (!startPauseTime) return;  // a second resume must not take the same time off again
    const double away = std::max(0.0, UnbiasedClock::Seconds() - *startPauseTime);
    startPauseTime.reset();
    pausedDuration = static_cast<float>(away);
    // Fractions of a second carry into the step timer: truncating each pause to whole seconds of clock readings
    // could take up to a second off per pause.
    const double total = static_cast<double>(timer) + away;
    const double steps = std::floor(total);
    timer = static_cast<float>(total - steps);
    const int64_t remaining = static_cast<int64_t>(current) - static_cast<int64_t>(steps);
    current = static_cast<int>(std::max<int64_t>(endNumber, remaining));
    if (current <= endNumber) Terminate();
}

void CountDownProcessPause::Update(float dt) {
    if (kIos && isPause) return;
    Advance(dt);
}

}  // namespace Tamsort::Core::Runtime
