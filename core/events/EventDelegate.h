#pragma once
#include <array>
#include <cstring>
#include <type_traits>
#include <typeindex>

#include "core/events/GameEvent.h"
#include "platform/scene/ObjRef.h"

namespace Tamsort::Core::Runtime {

// Who a handler is: its receiver and its method. Two handlers built for the same pair are the same handler.
struct HandlerKey {
    struct Unbound {};
    using MethodBytes = std::array<unsigned char, sizeof(void (Unbound::*)())>;

    const void* receiver = nullptr;
    std::type_index methodType = typeid(void);
    MethodBytes method{};

    friend bool operator==(const HandlerKey&, const HandlerKey&) = default;
};

// A bound method with its event type erased, as the bus stores it. A receiver that is an engine object is
// tracked by handle, so the binding knows when its receiver has been destroyed.
class HandlerBinding {
public:
    const HandlerKey& Key() const { return key_; }
    // False for a null receiver and once an engine-object receiver is destroyed.
    bool IsAlive() const { return receiver_ && (!guarded_ || guard_); }
    // The caller guarantees that e is of the handler's event class.
    void Call(const GameEvent& e) const { invoke_(receiver_, key_.method, e); }

protected:
    template <class E, class R>
    HandlerBinding(R* receiver, void (R::*method)(const E&)) : receiver_(receiver) {
        static_assert(sizeof(method) <= sizeof(HandlerKey::MethodBytes), "member pointer larger than expected");
        key_.receiver = receiver;
        key_.methodType = typeid(method);
        std::memcpy(key_.method.data(), &method, sizeof(method));
        invoke_ = &Invoke<E, R>;
        if constexpr (std::is_base_of_v<Platform::Object, R>) {
            guard_ = static_cast<Platform::Object*>(receiver);
            guarded_ = true;
        }
    }

private:
    using Thunk = void (*)(void*, const HandlerKey::MethodBytes&, const GameEvent&);

    template <class E, class R>
    static void Invoke(void* receiver, const HandlerKey::MethodBytes& bytes, const GameEvent& e) {
        void (R::*method)(const E&);
        std::memcpy(&method, bytes.data(), sizeof(method));
        (static_cast<R*>(receiver)->*method)(static_cast<const E&>(e));
    }

    void* receiver_;
    HandlerKey key_;
    Thunk invoke_;
    Platform::ObjRef<Platform::Object> guard_;
    bool guarded_ = false;
};

// A handler for events of class E: `void R::Method(const E&)` of a receiver. Built afresh for the same receiver
// and method, it equals the earlier one, so registering and unregistering need not keep the object.
template <class E>
class EventDelegate : public HandlerBinding {
    static_assert(std::is_base_of_v<GameEvent, E>, "events derive from GameEvent");

public:
    template <class R>
    EventDelegate(std::type_identity_t<R>* receiver, void (R::*method)(const E&)) : HandlerBinding(receiver, method) {}

    void operator()(const E& e) const { Call(e); }

    friend bool operator==(const EventDelegate& a, const EventDelegate& b) { return a.Key() == b.Key(); }
};

}  // namespace Tamsort::Core::Runtime
