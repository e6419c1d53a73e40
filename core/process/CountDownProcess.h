#pragma once
#include <optional>

#include "core/process/Multicast.h"
#include "core/process/Process.h"

namespace Tamsort::Core::Runtime {

// Counts whole seconds down from a start number to an end number: one step per second of process time, at most
// one step per frame, the part of a frame beyond the second dropped. The time the application spends paused
// counts too, caught up when it resumes.
class CountDownProcess : public Process {
public:
    CountDownProcess() : CountDownProcess(0, 0) {}
    CountDownProcess(int _startNumber, int _endNumber) : startNumber(_startNumber), endNumber(_endNumber) {}

    // Told the number now shown: at the start and after each step.
    Multicast<int> TimeUpdateCallback;

    void SetInfo(int _startNumber, int _endNumber);
    int Current() const { return current; }

    void Update(float dt) override;
    void Pause(bool isPause) override;
    void OnBegin() override;
    void OnTerminate() override { current = endNumber; }
    virtual void TimedUpdate() { TimeUpdateCallback.Invoke(current); }

protected:
    // One step per second of timer, taken in Update.
    void Advance(float dt);

    int startNumber;
    int endNumber;
    float timer = 0.0f;
    float pausedDuration = 0.0f;
    std::optional<double> startPauseTime;  // on the unbiased clock, while paused
    int current = 0;
};

// A countdown that does not catch up paused time: on iOS it stands still while paused, elsewhere it keeps
// counting frames as if never paused.
class CountDownProcessPause : public CountDownProcess {
public:
    using CountDownProcess::CountDownProcess;

    void Update(float dt) override;
    void Pause(bool _isPause) override { isPause = _isPause; }

private:
    bool isPause = false;
};

}  // namespace Tamsort::Core::Runtime
