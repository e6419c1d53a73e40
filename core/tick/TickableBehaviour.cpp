#include "core/tick/TickableBehaviour.h"

#include "core/tick/TickManager.h"
#include "platform/util/Log.h"

namespace Tamsort::Core::Runtime {

void TickableBehaviour::OnTickableEnabled() {
    TickManager* manager = TickManager::Instance();
    if (!manager) {
        Platform::Log::Warning("There is no TickManager: " + name() + " is not ticked");
        return;
    }
    manager->AddTickable(this);
    isAdded = true;
}

void TickableBehaviour::OnTickableDisabled() {
    if (!isAdded) return;
    isAdded = false;
    // The manager may already be gone when the world is torn down.
    if (TickManager* manager = TickManager::Instance()) manager->RemoveTickable(this);
}

}  // namespace Tamsort::Core::Runtime
