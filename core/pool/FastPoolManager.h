#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/pool/ComponentTemplate.h"
#include "core/pool/FastPool.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Tamsort::Core::Runtime {

// The scene component that owns every FastPool, keyed by id; its transform is the pool root. The class-level
// operations act on the instance and answer null (logged) when there is none.
class FastPoolManager : public Platform::Component {
public:
    // Pools set up with the manager's template, initialised and registered when it is created.
    std::vector<FastPool> predefinedPools;

    static FastPoolManager* Instance() { return instance.Get(); }
    const std::map<int, std::shared_ptr<FastPool>>& Pools() const { return pools; }

    void Awake() override;

    // The pool of a template, made when missing (createIfNotExists is not consulted: a missing pool is always
    // made). The typed form makes it without preloading, the path forms with 5 or the given preload.
    template <class T>
    static FastPool* GetPool(const ComponentTemplate<T>& component, bool createIfNotExists = true) {
        return GetPoolOf(component.path, 0);
    }
    static FastPool* GetPool(std::string_view prefab, bool createIfNotExists = true);
    static FastPool* GetPool(std::string_view prefab, int preloadCount, bool createIfNotExists);
    static FastPool* GetPool(int id, std::string_view prefab, bool createIfNotExists);

    // An existing pool for the key is returned unchanged; a template missing from the store gives null.
    static FastPool* CreatePool(std::string_view prefab, bool warmOnLoad, int preloadCount, int capacity);
    static FastPool* CreatePool(int id, std::string_view prefab, bool warmOnLoad, int preloadCount, int capacity);
    template <class T>
    static FastPool* CreatePoolC(const ComponentTemplate<T>& component, bool warmOnLoad, int preloadCount,
                                 int capacity) {
        return CreatePool(component.path, warmOnLoad, preloadCount, capacity);
    }
    static FastPool* CreatPoolIfNotExisted(std::string_view prefab, bool warmOnLoad, int preloadCount, int capacity) {
        return CreatePool(prefab, warmOnLoad, preloadCount, capacity);
    }

    // Clears the pool's cache and forgets the pool.
    static void DestroyPool(FastPool* pool);
    // Clears every pool's cache, one object per frame, one pool after another; the pools stay registered.
    static Platform::Routine CoDestroyPoolSlowly();

private:
    static FastPoolManager* Require();
    static FastPool* GetPoolOf(std::string_view prefab, int preloadCount);
    // Finds the pool under the custom id or the template's, or makes and keeps one; null when it cannot init.
    static FastPool* Create(std::optional<int> customId, std::string_view prefab, bool warmOnLoad, int preloadCount,
                            int capacity);
    FastPool* Find(int id) const;

    static inline Platform::ObjRef<FastPoolManager> instance;
    std::map<int, std::shared_ptr<FastPool>> pools;
    Platform::Transform* curTransform = nullptr;
};

}  // namespace Tamsort::Core::Runtime
