/*
 * Starts a process, collects its follow-ups and passes its termination on to the callbacks.
 */
#include "core/process/Process.h"

#include "platform/util/Log.h"

namespace Tamsort::Core::Runtime {

void Process::Start() {
    // Set before OnBegin, so that a Terminate or Cancel made inside OnBegin is not overwritten.
    state = ProcessState::STARTED;
    OnBegin();
}

void Process::Attach(std::shared_ptr<Process> process) {
    if (process) attached.push_back(std::move(process));
}

void Process::InvokeTerminateCallback() {
    if (TerminateCallback.empty()) return;
    Platform::Log::Info("count down terminate");
    TerminateCallback.Invoke();
}

}  // namespace Tamsort::Core::Runtime
