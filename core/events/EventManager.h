#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/events/EventDelegate.h"
#include "core/events/GameEvent.h"

namespace Tamsort::Core::Runtime {

// The process-wide bus: handlers registered for an exact event class receive every event of that class, in
// registration order, synchronously inside Raise. A delivery runs over the handlers registered when it began;
// a handler whose receiver has been destroyed is never called and is dropped.
class EventManager {
public:
    // The one bus of the process, made on first use. Other instances are independent buses.
    static EventManager& Instance();

    // Registering the same receiver and method again changes nothing: it keeps its first place.
    template <class E>
    void AddListener(const EventDelegate<E>& del) {
        Add(typeid(E), del);
    }
    template <class E, class R>
    void AddListener(std::type_identity_t<R>* receiver, void (R::*method)(const E&)) {
        AddListener(EventDelegate<E>(receiver, method));
    }

    // Removing a handler that is not registered changes nothing.
    template <class E>
    void RemoveListener(const EventDelegate<E>& del) {
        Remove(typeid(E), del.Key());
    }
    template <class E, class R>
    void RemoveListener(std::type_identity_t<R>* receiver, void (R::*method)(const E&)) {
        RemoveListener(EventDelegate<E>(receiver, method));
    }

    // Delivers e to the handlers of its run-time class; a handler of a base class does not receive it. A handler
    // that throws ends the delivery and the exception reaches the raiser.
    void Raise(const GameEvent& e);

private:
    using Chain = std::vector<HandlerBinding>;

    void Add(std::type_index type, const HandlerBinding& binding);
    void Remove(std::type_index type, const HandlerKey& key);
    // The chain of a type, ready to change: copied first while a delivery still walks it.
    Chain& Writable(std::shared_ptr<Chain>& chain);
    void DropDead(std::type_index type);

    std::unordered_map<std::type_index, std::shared_ptr<Chain>> delegates;
};

}  // namespace Tamsort::Core::Runtime
