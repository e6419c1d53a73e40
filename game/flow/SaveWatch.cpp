#include "game/flow/SaveWatch.h"

#include "core/events/EventManager.h"
#include "game/flow/ViewEvents.h"
#include "platform/loop/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Doll {

using Platform::PrefsFault;

void SaveWatch::Update() {
    Platform::PrefsStore& store = *Platform::PlayerPrefs::Store();
    if (const PrefsFault fault = store.TakeFaultToReport(); fault != PrefsFault::None)
        Tamsort::Core::Runtime::EventManager::Instance().Raise(SaveFaultEvent(fault));

    // Only faults that pass by themselves are worth trying again on a timer; the game's own saves try the others.
    const bool passing = store.Fault() == PrefsFault::InUse || store.Fault() == PrefsFault::DiskFull;
    if (!store.Pending() || !passing) {
        sinceTry_ = 0.0f;
        return;
    }
    sinceTry_ += Platform::Time::unscaledDeltaTime();
    if (sinceTry_ < kRetrySeconds) return;
    sinceTry_ = 0.0f;
    Platform::PlayerPrefs::Save();
}

}  // namespace Doll
