/*
 * Passes the frame's delta time to processManager; with useEngineTime off, this Update advances
 * nothing.
 */
#include "core/process/ProcessRhythm.h"

#include "platform/loop/Time.h"

namespace Tamsort::Core::Runtime {

void ProcessRhythm::Update() {
    if (useEngineTime) processManager.UpdateProcesses(Platform::Time::deltaTime());
}

}  // namespace Tamsort::Core::Runtime
