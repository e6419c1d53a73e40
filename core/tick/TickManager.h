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

    // Appends the tickable to its group and tells it its place there; one already registered stays where it is
    // and is still ticked once a frame.
    void AddTickable(ITickable* tickable);
    // Removes it; later entries move up, and their list index is not updated. Removed while its group is being
    // ticked (by itself or by another), it costs no other tickable its tick of this frame.
    void RemoveTickable(ITickable* tickable);

    void Update() override;

protected:
    void Init() override;

private:
    using Group = std::pair<int, std::vector<ITickable*>>;
    Group& GroupOf(int id);

    std::vector<Group> groups;  // in first-registration order; ids are never removed
    // While Update runs: the group being ticked and the position of the next tickable to tick in it.
    static constexpr size_t kNotTicking = static_cast<size_t>(-1);
    size_t tickingGroup_ = kNotTicking;
    size_t nextTick_ = 0;
};

}  // namespace Tamsort::Core::Runtime
