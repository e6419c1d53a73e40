#pragma once

namespace Tamsort::Core::Runtime {

// A plain object that a MemoryPool can hand out again after Reset().
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Reset() = 0;
};

}  // namespace Tamsort::Core::Runtime
