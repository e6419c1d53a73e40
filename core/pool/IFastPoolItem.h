#pragma once

namespace Tamsort::Core::Runtime {

// How a pooled object is told that it was taken out or given back. The message forms reach the same
// IFastPoolItem operations as Interface: SendMessage the object's own components, BroadcastMessage (taking out
// only) its children's as well.
enum class PoolItemNotificationType { None = 0, Interface = 1, SendMessage = 2, BroadcastMessage = 3 };

// Implemented by components of pooled objects that reset themselves on reuse.
class IFastPoolItem {
public:
    virtual ~IFastPoolItem() = default;
    virtual void OnFastInstantiate() = 0;
    virtual void OnFastDestroy() = 0;
};

}  // namespace Tamsort::Core::Runtime
