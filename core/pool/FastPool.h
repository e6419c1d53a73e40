#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/pool/IFastPoolItem.h"
#include "platform/loop/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjRef.h"

namespace Tamsort::Core::Runtime {

// A cache of inactive copies of one template of the store. A pooled object is either active and in use, or
// inactive in the cache; the last one returned is the first taken again. Main thread only.
class FastPool {
public:
    // Set-up, as a predefined pool is configured before its manager initialises it.
    std::string sourcePrefab;  // template path
    int Capacity = 0;          // most objects kept in the cache; 0 = unlimited
    int PreloadCount = 0;      // copies made and cached by Init
    PoolItemNotificationType NotificationType = PoolItemNotificationType::None;
    bool WarmOnLoad = true;  // fresh copies are made active
    bool ParentOnCache = false;
    bool useCustomID = false;
    int customID = -1;

    FastPool() = default;
    // These run Init with the root.
    FastPool(std::string prefab, Platform::Transform* root, bool warmOnLoad, int preloadCount, int capacity);
    FastPool(int id, std::string prefab, Platform::Transform* root, bool warmOnLoad, int preloadCount, int capacity);

    // The key a template's pool is kept under unless it has a custom id. Negative, so it never meets the custom
    // ids of predefined pools.
    static int TemplateId(std::string_view path);

    // False (logged) when the template path is empty or not in the store.
    bool Init(Platform::Transform* root);

    // An object at the given local position and rotation, under parent when one is given: a cached one (told by
    // NotificationType) or a fresh copy.
    Platform::GameObject* FastInstantiate(const glm::vec3& position, const glm::quat& rotation,
                                          Platform::Transform* parent = nullptr);
    Platform::GameObject* FastInstantiate(Platform::Transform* parent) {
        return FastInstantiate(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    }
    template <class T>
    T* FastInstantiate(const glm::vec3& position, const glm::quat& rotation, Platform::Transform* parent = nullptr) {
        Platform::GameObject* object = FastInstantiate(position, rotation, parent);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* FastInstantiate(Platform::Transform* parent) {
        Platform::GameObject* object = FastInstantiate(parent);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // Deactivates the object and caches it; destroys it for good when the cache is full. An object already in
    // the cache is refused, so that no object is ever handed to two users.
    void FastDestroy(Platform::GameObject* object);

    // Destroys every cached object at once, or one per frame (the pool must outlive the routine).
    void ClearCache();
    Platform::Routine CoClearCache();

    int ID() const { return ID_; }
    bool IsValid() const { return IsValid_; }
    // The template's name: the last part of its path.
    std::string Name() const;
    int Cached() const { return static_cast<int>(cache.size()); }

private:
    Platform::GameObject* MakeClone(const glm::vec3& position, const glm::quat& rotation, Platform::Transform* parent);
    void Notify(Platform::GameObject* object, bool takenOut);
    Platform::Transform* Root() const;

    int ID_ = 0;
    bool IsValid_ = false;
    std::vector<Platform::ObjRef<Platform::GameObject>> cache;
    Platform::ObjRef<Platform::GameObject> parentObject;  // owner of the pool root
};

}  // namespace Tamsort::Core::Runtime
