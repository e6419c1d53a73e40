#pragma once
#include <utility>
#include <vector>

#include "core/singleton/Singleton.h"
#include "core/tick/ITickable.h"

namespace Tamsort::Core::Runtime {

// Calls every registered tickable each frame with the frame's scaled time, group by group in the order the
// groups were first registered, each group in registration order. Runs before default components.
class TickManager : public Singleton<TickManager> {
public:
    static constexpr SingletonAttribute kSingletonAttribute{"UpdateManager", true};
    static constexpr int kExecutionOrder = -4997;

    // Appends the tickable to its group and tells it its place there.
    void AddTickable(ITickable* tickable);
    // Removes its first occurrence; later entries move up, and their list index is not updated. A tickable that
    // removes itself while being ticked makes the next of its group wait for the next frame.
    void RemoveTickable(ITickable* tickable);

    void Update() override;

protected:
    void Init() override;

private:
    using Group = std::pair<int, std::vector<ITickable*>>;
    Group& GroupOf(int id);

    std::vector<Group> groups;  // in first-registration order; ids are never removed
};

}  // namespace Tamsort::Core::Runtime
