#pragma once
#include <typeindex>

#include "core/tick/ITickable.h"
#include "platform/scene/Component.h"

namespace Tamsort::Core::Runtime {

// A component ticked by TickManager while it is enabled, instead of by its own Update.
class TickableBehaviour : public Platform::Component, public ITickable {
public:
    void OnEnable() override { OnTickableEnabled(); }
    void OnDisable() override { OnTickableDisabled(); }

    void OnTickableDisabled() override;
    void OnTickableEnabled() override;
    void OnTickableUpdated(float dt) override {}
    // Every TickableBehaviour ticks in one group whatever its class; a class that wants a group of its own
    // answers GroupId<ItsClass>().
    int GetId() override { return GroupId<TickableBehaviour>(); }
    void SetListIndex(int index) override { listIndex = index; }
    int GetListIndex() override { return listIndex; }

    template <class T>
    static int GroupId() {
        return static_cast<int>(std::type_index(typeid(T)).hash_code());
    }

private:
    bool isAdded = false;
    int listIndex = -1;
};

}  // namespace Tamsort::Core::Runtime
