#pragma once
#include "core/events/GameEvents.h"
#include "platform/scene/Component.h"

namespace Tamsort::Tracking {

// The place of the tracking-permission prompt. Asking for permission is an iOS matter; on this platform the
// handler only notes, once the remote configuration has arrived, that there is nothing to ask.
class ATTHandler : public Platform::Component {
public:
    void Start() override;
    void OnDestroy() override;
    void CheckShowAttPopup();

private:
    void OnRemoteConfigFetched(const Core::Runtime::RemoteConfigFetched&);
};

}  // namespace Tamsort::Tracking
