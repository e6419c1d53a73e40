/*
 * Listens for the end of the remote configuration fetch between Start and OnDestroy and answers it
 * with a log line.
 */
#include "services/tracking/ATTHandler.h"

#include "core/events/EventManager.h"
#include "platform/util/Log.h"

namespace Tamsort::Tracking {

void ATTHandler::Start() {
    Core::Runtime::EventManager::Instance().AddListener(this, &ATTHandler::OnRemoteConfigFetched);
}

void ATTHandler::OnDestroy() {
    // Names the same object and method as Start did, so the event no longer reaches a destroyed
    // handler.
    Core::Runtime::EventManager::Instance().RemoveListener(this, &ATTHandler::OnRemoteConfigFetched);
}

void ATTHandler::OnRemoteConfigFetched(const Core::Runtime::RemoteConfigFetched&) { CheckShowAttPopup(); }

void ATTHandler::CheckShowAttPopup() { Platform::Log::Info("ATTHandler: no tracking-permission prompt on this platform"); }

}  // namespace Tamsort::Tracking
