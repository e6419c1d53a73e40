#pragma once
#include <memory>
#include <vector>

#include "core/process/Process.h"

namespace Tamsort::Core::Runtime {

// Advances its processes once per frame. A process that ends is removed at the end of the pass, after which
// the processes attached to it are launched. Main thread only; launching from inside a process's update or
// callback is allowed and joins the current pass.
class ProcessManager {
public:
    ProcessManager();

    // Starts the process and advances it from now on. A process the manager already runs is restarted in place,
    // never listed twice (which would advance it twice per frame).
    void LaunchProcess(std::shared_ptr<Process> process);
    void UpdateProcesses(float dt);
    // Tells every process that has not ended.
    void PauseProcesses(bool isPause);

    const std::vector<std::shared_ptr<Process>>& Processes() const { return processes; }

private:
    void Terminate(const std::shared_ptr<Process>& process);

    std::vector<std::shared_ptr<Process>> processes;
    std::vector<std::shared_ptr<Process>> toRemove;
    std::vector<std::shared_ptr<Process>> toStart;
};

}  // namespace Tamsort::Core::Runtime
