#include "core/process/ProcessManager.h"

#include <algorithm>

namespace Tamsort::Core::Runtime {

ProcessManager::ProcessManager() {
    processes.reserve(100);
    toRemove.reserve(20);
    toStart.reserve(20);
}

void ProcessManager::LaunchProcess(std::shared_ptr<Process> process) {
    if (!process) return;
    if (std::find(processes.begin(), processes.end(), process) == processes.end())
        processes.push_back(process);
    else
        std::erase(toRemove, process);  // ended earlier in this pass: it runs on
    process->Start();
}

void ProcessManager::UpdateProcesses(float dt) {
    // The length is read at every step: processes launched during the pass are updated in it, after the others.
    for (size_t i = 0; i < processes.size(); ++i) {
        Process* process = processes[i].get();
        // One that already ended (terminated from outside, or by its own resume) is not advanced again.
        if (process->State() == ProcessState::STARTED) process->Update(dt);
        if (process->State() == ProcessState::CANCELLED)
            toRemove.push_back(processes[i]);
        else if (process->State() == ProcessState::TERMINATED)
            Terminate(processes[i]);
    }
    for (const auto& process : toRemove) {
        auto it = std::find(processes.begin(), processes.end(), process);
        if (it != processes.end()) processes.erase(it);
    }
    toRemove.clear();
    for (size_t i = 0; i < toStart.size(); ++i) LaunchProcess(toStart[i]);
    toStart.clear();
}

void ProcessManager::Terminate(const std::shared_ptr<Process>& process) {
    // Held: the callback may drop the last other reference.
    const std::shared_ptr<Process> held = process;
    held->OnTerminate();
    held->InvokeTerminateCallback();
    // A callback that restarted the process keeps it running.
    if (held->State() == ProcessState::TERMINATED) toRemove.push_back(held);
    for (const auto& next : held->Attached()) toStart.push_back(next);
}

void ProcessManager::PauseProcesses(bool isPause) {
    for (size_t i = 0; i < processes.size(); ++i) {
        Process* process = processes[i].get();
        if (process->State() != ProcessState::TERMINATED && process->State() != ProcessState::CANCELLED)
            process->Pause(isPause);
    }
}

}  // namespace Tamsort::Core::Runtime
