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
    list.push_back(tickable);
    tickable->SetListIndex(static_cast<int>(list.size()) - 1);
}

void TickManager::RemoveTickable(ITickable* tickable) {
    if (!tickable) return;
    const int id = tickable->GetId();
    auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.first == id; });
    if (group == groups.end()) return;
    auto& list = group->second;
    auto it = std::find(list.begin(), list.end(), tickable);
    if (it != list.end()) list.erase(it);
}

void TickManager::Update() {
    const float dt = Platform::Time::deltaTime();
    // Index loops re-reading the lengths: tickables added during the frame are ticked in it.
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t i = 0; i < groups[g].second.size(); ++i) groups[g].second[i]->OnTickableUpdated(dt);
}

}  // namespace Tamsort::Core::Runtime
