#pragma once
#include <memory>
#include <vector>

#include "core/process/Multicast.h"

namespace Tamsort::Core::Runtime {

enum class ProcessState { CREATED = 0, STARTED = 1, TERMINATED = 2, CANCELLED = 3 };

// Something with a lifetime of its own that a ProcessManager advances each frame until it terminates or is
// cancelled. Processes are shared: the manager, the code that launched them and their predecessors hold them.
class Process {
public:
    Process() { attached.reserve(5); }
    virtual ~Process() = default;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Called when the process terminates (not when it is cancelled).
    Multicast<> TerminateCallback;

    ProcessState State() const { return state; }
    // Processes launched when this one terminates, in attach order.
    const std::vector<std::shared_ptr<Process>>& Attached() const { return attached; }

    virtual void Update(float dt) = 0;
    virtual void Pause(bool isPause) = 0;
    virtual void OnBegin() = 0;
    virtual void OnTerminate() = 0;

    void Start();
    void Terminate() { state = ProcessState::TERMINATED; }
    void Cancel() { state = ProcessState::CANCELLED; }
    void Attach(std::shared_ptr<Process> process);
    void InvokeTerminateCallback();

protected:
    // For processes reused through a pool: a reused one starts without follow-ups.
    void ClearAttached() { attached.clear(); }

private:
    ProcessState state = ProcessState::CREATED;
    std::vector<std::shared_ptr<Process>> attached;
};

}  // namespace Tamsort::Core::Runtime
