/*
 * Keeps a registry of pools by id and routes the static calls to the one registered manager. Awake
 * claims the instance and turns the predefined pools into registered ones. Later requests by path
 * or id end in Create, which returns the pool already under that key or builds and registers a new
 * one. Pools are held by shared pointers, so a routine can keep one alive after it leaves the
 * registry, while callers get plain pointers that do not.
 */
#include "core/pool/FastPoolManager.h"

#include <optional>
#include <string>

#include "platform/util/Log.h"

namespace Tamsort::Core::Runtime {

void FastPoolManager::Awake() {
    if (instance) {
        // A second manager registers nothing, predefined pools included.
        Platform::Log::Error("You cannot have more than one instance of FastPoolManager in the scene!");
        predefinedPools.clear();
        return;
    }
    instance = this;
    curTransform = &transform();
    for (FastPool& predefined : predefinedPools) {
        // Moved to its final heap address before Init, as callers will hold pointers to it.
        auto pool = std::make_shared<FastPool>(std::move(predefined));
        if (!pool->Init(curTransform)) continue;
        // The first pool in list order keeps a contested id; a later one is not registered.
        if (pools.contains(pool->ID())) {
            Platform::Log::Error(
                "FastPoolManager has a several pools with the same ID. Please make sure that all your pools have "
                "unique IDs");
            continue;
        }
        pools.emplace(pool->ID(), std::move(pool));
    }
    predefinedPools.clear();
}

FastPoolManager* FastPoolManager::Require() {
    FastPoolManager* manager = Instance();
    if (!manager) Platform::Log::Error("There is no FastPoolManager in the scene");
    return manager;
}

FastPool* FastPoolManager::Find(int id) const {
    auto it = pools.find(id);
    return it == pools.end() ? nullptr : it->second.get();
}

FastPool* FastPoolManager::GetPoolOf(std::string_view prefab, int preloadCount) {
    if (prefab.empty()) {
        Platform::Log::Error("Trying to get pool for null object");
        return nullptr;
    }
    // Preload matters only if the pool is created now; one that exists is returned as it is, and
    // capacity 0 means unlimited.
    return CreatePool(prefab, true, preloadCount, 0);
}

FastPool* FastPoolManager::GetPool(std::string_view prefab, bool createIfNotExists) { return GetPoolOf(prefab, 5); }

FastPool* FastPoolManager::GetPool(std::string_view prefab, int preloadCount, bool createIfNotExists) {
    return GetPoolOf(prefab, preloadCount);
}

FastPool* FastPoolManager::GetPool(int id, std::string_view prefab, bool createIfNotExists) {
    FastPoolManager* manager = Require();
    if (!manager) return nullptr;
    // The id alone decides: a pool found under it is returned even if it was made from a different
    // template.
    if (FastPool* pool = manager->Find(id)) return pool;
    return CreatePool(id, prefab, true, 0, 0);
}

FastPool* FastPoolManager::CreatePool(std::string_view prefab, bool warmOnLoad, int preloadCount, int capacity) {
    return Create(std::nullopt, prefab, warmOnLoad, preloadCount, capacity);
}

FastPool* FastPoolManager::CreatePool(int id, std::string_view prefab, bool warmOnLoad, int preloadCount,
                                      int capacity) {
    return Create(id, prefab, warmOnLoad, preloadCount, capacity);
}

FastPool* FastPoolManager::Create(std::optional<int> customId, std::string_view prefab, bool warmOnLoad,
                                  int preloadCount, int capacity) {
    if (prefab.empty()) {
        Platform::Log::Error("Creating pool with null object");
        return nullptr;
    }
    FastPoolManager* manager = Require();
    if (!manager) return nullptr;
    // Without a custom id the key is the template's negative number, for example -2 for the first
    // path numbered. A custom id and the template's own key can therefore lead to two separate
    // pools of one template.
    if (FastPool* pool = manager->Find(customId.value_or(FastPool::TemplateId(prefab)))) return pool;
    std::string path(prefab);
    Platform::Transform* root = manager->curTransform;
    auto pool = customId
                    ? std::make_shared<FastPool>(*customId, std::move(path), root, warmOnLoad, preloadCount, capacity)
                    : std::make_shared<FastPool>(std::move(path), root, warmOnLoad, preloadCount, capacity);
    if (!pool->IsValid()) return nullptr;
    // Taken before the move below, which leaves the shared pointer empty.
    FastPool* raw = pool.get();
    manager->pools[raw->ID()] = std::move(pool);
    return raw;
}

void FastPoolManager::DestroyPool(FastPool* pool) {
    FastPoolManager* manager = Require();
    if (!manager || !pool) return;
    // Cleared first, because the erase may free the pool; the caller's pointer must not be used
    // afterwards.
    pool->ClearCache();
    auto it = manager->pools.find(pool->ID());
    // The address is compared as well as the id, so a pool that is not registered cannot evict the
    // one holding its id.
    if (it != manager->pools.end() && it->second.get() == pool) manager->pools.erase(it);
}

Platform::Routine FastPoolManager::CoDestroyPoolSlowly() {
    FastPoolManager* manager = Require();
    if (!manager) co_return;
    // Held here, so a pool destroyed meanwhile is still safe to finish clearing.
    std::vector<std::shared_ptr<FastPool>> all;
    // Iterating over a copy lets the registry change between frames; pools added after this point
    // are not cleared.
    for (const auto& [id, pool] : manager->pools) all.push_back(pool);
    for (const auto& pool : all) co_await pool->CoClearCache();
}

}  // namespace Tamsort::Core::Runtime
