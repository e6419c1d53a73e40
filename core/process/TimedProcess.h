#pragma once
#include "core/process/Process.h"

namespace Tamsort::Core::Runtime {

// Runs for a fixed duration, reporting the time through it at each update and once more, complete, at its end.
class TimedProcess : public Process {
public:
    explicit TimedProcess(float _duration = 0.0f) : duration(_duration) {}

    // t / duration; a process without duration is complete at once.
    float TimePortion() const { return duration > 0.0f ? t / duration : 1.0f; }

    void Update(float dt) override;
    void Pause(bool isPause) override {}
    void OnBegin() override { t = 0.0f; }
    void OnTerminate() override;

protected:
    virtual void TimeUpdated() {}

    float t = 0.0f;
    float duration;
};

// A value moving in a straight line from a start value to an end value over the duration.
class InterpolateProcess : public TimedProcess {
public:
    InterpolateProcess(float _duration, float _startValue, float endValue)
        : TimedProcess(_duration), startValue(_startValue), difference(endValue - _startValue) {}

    float CurrentValue() const { return startValue + difference * TimePortion(); }

protected:
    float startValue;
    float difference;
};

}  // namespace Tamsort::Core::Runtime
