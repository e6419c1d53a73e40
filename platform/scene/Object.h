#pragma once
#include <cstdint>
#include <vector>

namespace Platform {

// Base of everything an ObjRef can point at. Each live object holds a slot in a process-wide handle table;
// destroying the object bumps the slot's generation, so every handle to it reads null from then on.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return handleIndex_; }
    uint32_t HandleGeneration() const { return handleGeneration_; }

private:
    uint32_t handleIndex_;
    uint32_t handleGeneration_;
};

namespace detail {
// Resolves a handle to its object, or nullptr when the object is gone.
Object* ResolveHandle(uint32_t index, uint32_t generation);
}  // namespace detail

}  // namespace Platform
