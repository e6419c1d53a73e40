/*
 * Keeps one shared list of handlers per event type and delivers each event over a snapshot of its
 * list. Changes go through Writable, which copies a list that a delivery still holds, so handlers
 * may register and unregister while being called. Dead handlers are cleared when one is added or
 * after a delivery has met them.
 */
#include "core/events/EventManager.h"

#include <algorithm>

#include "platform/util/Log.h"

namespace Tamsort::Core::Runtime {

EventManager& EventManager::Instance() {
    static EventManager instance;
    return instance;
}

// The argument must be the map's own slot, because a fresh copy is assigned into it for later
// deliveries to see.
EventManager::Chain& EventManager::Writable(std::shared_ptr<Chain>& chain) {
    // A delivery in progress holds its own reference; it keeps walking the old chain.
    if (chain.use_count() > 1) chain = std::make_shared<Chain>(*chain);
    return *chain;
}

void EventManager::Add(std::type_index type, const HandlerBinding& binding) {
    if (!binding.IsAlive()) {
        Platform::Log::Warning("EventManager refuses a handler whose receiver is null or destroyed");
        return;
    }
    auto& chain = delegates[type];
    if (!chain) chain = std::make_shared<Chain>();
    // Dead entries first, so a new receiver at a destroyed one's address is not taken for it.
    const auto dead = [](const HandlerBinding& b) { return !b.IsAlive(); };
    const auto same = [&](const HandlerBinding& b) { return b.Key() == binding.Key(); };
    if (std::any_of(chain->begin(), chain->end(), dead)) std::erase_if(Writable(chain), dead);
    if (std::any_of(chain->begin(), chain->end(), same)) return;
    Writable(chain).push_back(binding);
}

void EventManager::Remove(std::type_index type, const HandlerKey& key) {
    auto it = delegates.find(type);
    if (it == delegates.end()) return;
    auto& chain = it->second;
    const auto same = [&](const HandlerBinding& b) { return b.Key() == key; };
    // Tested before Writable, so removing an unknown handler never copies the list.
    if (std::none_of(chain->begin(), chain->end(), same)) return;
    std::erase_if(Writable(chain), same);
    if (chain->empty()) delegates.erase(it);
}

// Looks the type up again because a handler may have removed the entry during the delivery.
void EventManager::DropDead(std::type_index type) {
    auto it = delegates.find(type);
    if (it == delegates.end()) return;
    std::erase_if(Writable(it->second), [](const HandlerBinding& b) { return !b.IsAlive(); });
    if (it->second->empty()) delegates.erase(it);
}

void EventManager::Raise(const GameEvent& e) {
    const std::type_index type = typeid(e);
    auto it = delegates.find(type);
    if (it == delegates.end()) return;
    // Holding this reference raises the use count, which makes Writable copy. A handler removed
    // during the delivery is therefore still called in it if alive, and one added waits for the
    // next Raise.
    const std::shared_ptr<const Chain> snapshot = it->second;
    bool sawDead = false;
    for (const HandlerBinding& handler : *snapshot) {
        // Checked just before each call, so an engine object destroyed by an earlier handler is
        // skipped.
        if (handler.IsAlive())
            handler.Call(e);
        else
            sawDead = true;
    }
    if (sawDead) DropDead(type);
}

}  // namespace Tamsort::Core::Runtime
