#pragma once
#include "core/process/ProcessManager.h"
#include "platform/scene/Component.h"

namespace Tamsort::Core::Runtime {

// A component with a process manager of its own, advanced with the frame's scaled time while useEngineTime is set.
class ProcessRhythm : public Platform::Component {
public:
    bool useEngineTime = true;

    Runtime::ProcessManager& ProcessManager() { return processManager; }

    void Update() override;

private:
    Runtime::ProcessManager processManager;
};

}  // namespace Tamsort::Core::Runtime
