/*
 * Advances processManager by the frame's delta time, or not at all while useEngineTime is false.
 */
#include "core/process/ProcessRythmer.h"

#include "platform/loop/Time.h"

namespace Tamsort::Core::Runtime {

void ProcessRythmer::Update() {
    if (useEngineTime) processManager.UpdateProcesses(Platform::Time::deltaTime());
}

}  // namespace Tamsort::Core::Runtime
