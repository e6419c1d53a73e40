#pragma once
#include <cstdint>
#include <type_traits>

#include "platform/scene/Object.h"

namespace Platform {

// A generation-checked reference to a GameObject or Component: reads null once the object is destroyed,
// so holders never dangle.
template <class T>
class ObjRef {
public:
    ObjRef() = default;
    ObjRef(std::nullptr_t) {}
    ObjRef(T* object) {  // NOLINT: implicit, like assigning a reference
        if (object) {
            const Object* base = object;
            index_ = base->HandleIndex();
            generation_ = base->HandleGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ObjRef(const ObjRef<U>& other) : ObjRef(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(detail::ResolveHandle(index_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const ObjRef& a, const ObjRef& b) {
        return a.index_ == b.index_ && a.generation_ == b.generation_;
    }
    friend bool operator==(const ObjRef& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const ObjRef& a, const T* b) { return a.Get() == b; }

    void Reset() { *this = ObjRef(); }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0 never matches a live slot
};

}  // namespace Platform
