#pragma once

namespace Tamsort::Core::Runtime {

// Base of every event raised on the bus. Delivery is keyed by the event's exact class.
struct GameEvent {
    virtual ~GameEvent() = default;
};

}  // namespace Tamsort::Core::Runtime
