/*
 * Ticks the registered objects once per frame, group by group, in the order groups were first used
 * and objects were added. Update keeps its place in tickingGroup_ and nextTick_, which
 * RemoveTickable corrects, so a tickable may remove itself or others during its call. The lists
 * hold plain pointers and own nothing.
 */
#include "core/tick/TickManager.h"

#include <algorithm>

#include "platform/loop/Time.h"

namespace Tamsort::Core::Runtime {

void TickManager::Init() { groups.reserve(16); }

TickManager::Group& TickManager::GroupOf(int id) {
    auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.first == id; });
    if (it != groups.end()) return *it;
    Group& added = groups.emplace_back(id, std::vector<ITickable*>());
    added.second.reserve(500);
    return added;
}

void TickManager::AddTickable(ITickable* tickable) {
    if (!tickable) return;
    auto& list = GroupOf(tickable->GetId()).second;
    // Adding twice has no effect; a second entry would be ticked twice per frame.
    if (std::find(list.begin(), list.end(), tickable) != list.end()) return;
    list.push_back(tickable);
    tickable->SetListIndex(static_cast<int>(list.size()) - 1);
}

void TickManager::RemoveTickable(ITickable* tickable) {
    if (!tickable) return;
    // GetId must return the same value as when the tickable was added, or the search misses it and
    // the pointer stays listed.
    const int id = tickable->GetId();
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.first == id; });
    if (group == groups.end()) return;
    auto& list = group->second;
    auto it = std::find(list.begin(), list.end(), tickable);
    if (it == list.end()) return;
    const auto position = static_cast<size_t>(it - list.begin());
    // If the entry at 2 is being ticked, nextTick_ is 3; erasing position 2 makes it 2, where the
    // following entry now sits. Erasing position 3 or later needs no change.
    list.erase(it);
    // The entries after it moved up one: the one that was next is now one place earlier.
    if (static_cast<size_t>(group - groups.begin()) == tickingGroup_ && position < nextTick_) --nextTick_;
}

void TickManager::Update() {
    const float dt = Platform::Time::deltaTime();
    // Index loops re-reading the lengths: tickables added during the frame are ticked in it.
    for (tickingGroup_ = 0; tickingGroup_ < groups.size(); ++tickingGroup_)
        for (nextTick_ = 0; nextTick_ < groups[tickingGroup_].second.size();)
            groups[tickingGroup_].second[nextTick_++]->OnTickableUpdated(dt);
    // Marks the pass as over, so later removals leave nextTick_ alone.
    tickingGroup_ = kNotTicking;
}

}  // namespace Tamsort::Core::Runtime
