#pragma once

namespace Tamsort::Core::Runtime {

// Something TickManager calls each frame, grouped by GetId(). A tickable must be removed before it is destroyed.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual int GetId() = 0;
    virtual void OnTickableEnabled() = 0;
    virtual void OnTickableDisabled() = 0;
    virtual void OnTickableUpdated(float dt) = 0;
    virtual void SetListIndex(int index) = 0;
    virtual int GetListIndex() = 0;
};

}  // namespace Tamsort::Core::Runtime
