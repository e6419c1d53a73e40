#pragma once

namespace Tamsort::Core::Runtime {

// For components that group their bus registrations in one place.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
};

}  // namespace Tamsort::Core::Runtime
