/*
 * Hands out copies of one template and takes them back for reuse. Init checks the template, fixes
 * the pool's id and fills the cache by sending new copies through FastDestroy, the same path that
 * returned objects take. FastInstantiate pops from the back of the cache and falls back to
 * MakeClone when nothing usable is left. The cache holds object references rather than owning the
 * objects, so entries are checked when they are taken out.
 */
#include "core/pool/FastPool.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scene/World.h"
#include "platform/util/Log.h"

namespace Tamsort::Core::Runtime {

using Platform::GameObject;
using Platform::Transform;

FastPool::FastPool(std::string prefab, Transform* root, bool warmOnLoad, int preloadCount, int capacity)
    : sourcePrefab(std::move(prefab)), Capacity(capacity), PreloadCount(preloadCount), WarmOnLoad(warmOnLoad) {
    Init(root);
}

FastPool::FastPool(int id, std::string prefab, Transform* root, bool warmOnLoad, int preloadCount, int capacity)
    : sourcePrefab(std::move(prefab)),
      Capacity(capacity),
      PreloadCount(preloadCount),
      WarmOnLoad(warmOnLoad),
      useCustomID(true),
      customID(id) {
    Init(root);
}

int FastPool::TemplateId(std::string_view path) {
    // One table shared by every pool for the life of the program, so a path keeps its number even
    // after its pool is gone.
    static std::unordered_map<std::string, int> ids;
    auto [it, added] = ids.try_emplace(std::string(path), 0);
    // The size already counts the new entry: the first path gives -2 - (1 - 1) = -2, the second
    // -3.
    if (added) it->second = -2 - static_cast<int>(ids.size() - 1);  // -1 is the unset custom id
    return it->second;
}

bool FastPool::Init(Transform* root) {
    if (sourcePrefab.empty() || !Platform::World::Current().templates().Contains(sourcePrefab)) {
        Platform::Log::Error("Cannot create a pool without a template (\"" + sourcePrefab + "\")");
        IsValid_ = false;
        return false;
    }
    cache.clear();
    // A negative count is raised to 0 first, because cast to size_t it would become a huge
    // reservation.
    cache.reserve(static_cast<size_t>(std::max(0, PreloadCount)));
    parentObject = root ? root->gameObject() : nullptr;
    ID_ = useCustomID ? customID : TemplateId(sourcePrefab);
    // Capacity applies here too: with PreloadCount 5 and Capacity 3, five copies are made and the
    // last two destroyed. When a constructor runs Init, NotificationType and ParentOnCache still
    // have their defaults, so these copies are neither notified nor moved under the root.
    for (int i = 0; i < PreloadCount; ++i)
        FastDestroy(MakeClone(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr));
    IsValid_ = true;
    return true;
}

std::string FastPool::Name() const {
    const size_t slash = sourcePrefab.rfind('/');
    return slash == std::string::npos ? sourcePrefab : sourcePrefab.substr(slash + 1);
}

Transform* FastPool::Root() const {
    GameObject* owner = parentObject.Get();
    return owner ? &owner->transform() : nullptr;
}

GameObject* FastPool::MakeClone(const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    GameObject* copy = Platform::World::Current().Instantiate(sourcePrefab);
    if (!copy) return nullptr;
    // Placed, then attached keeping those local coordinates.
    copy->transform().SetLocalPosition(position);
    copy->transform().SetLocalRotation(rotation);
    if (parent) copy->transform().SetParent(parent, false);
    return copy;
}

GameObject* FastPool::FastInstantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    while (!cache.empty()) {
        GameObject* object = cache.back().Get();
        cache.pop_back();
        // A stale entry has already been popped, so the loop moves on to the next one and ends
        // with a fresh copy if none is usable.
        if (!object || object->destroyRequested()) {
            Platform::Log::Warning("The pool of " + Name() +
                                   " holds a destroyed object. Cached objects must not be destroyed by hand");
            continue;
        }
        object->transform().SetLocalPosition(position);
        object->transform().SetLocalRotation(rotation);
        // Without a parent, a cached object stays attached wherever it was when cached.
        if (parent) object->transform().SetParent(parent, false);
        object->SetActive(true);
        // Told after placing and activation, so items see the object in its final position.
        Notify(object, /*takenOut=*/true);
        return object;
    }
    GameObject* copy = MakeClone(position, rotation, parent);
    if (copy && WarmOnLoad) copy->SetActive(true);
    return copy;  // fresh copies are not notified
}

void FastPool::FastDestroy(GameObject* object) {
    if (!object || object->destroyRequested()) {
        Platform::Log::Error("Attempt to destroy a null object");
        return;
    }
    const Platform::ObjRef<GameObject> ref(object);
    if (std::find(cache.begin(), cache.end(), ref) != cache.end()) {
        Platform::Log::Error("Attempt to return " + object->name() + " to the pool of " + Name() +
                             " while it is already there");
        return;
    }
    // A full pool destroys the object without notifying its items.
    if (Capacity > 0 && Cached() >= Capacity) {
        Platform::Destroy(object);
        return;
    }
    cache.push_back(ref);
    if (ParentOnCache)
        if (Transform* root = Root()) object->transform().SetParent(root, false);
    // Items are told while the object has not yet been deactivated by this call.
    Notify(object, /*takenOut=*/false);
    object->SetActive(false);
}

void FastPool::Notify(GameObject* object, bool takenOut) {
    using enum PoolItemNotificationType;
    // With BroadcastMessage a returned object gets no call at all, since broadcasting covers only
    // taking out.
    const bool own = NotificationType == Interface || NotificationType == SendMessage;
    const bool broadcast = takenOut && NotificationType == BroadcastMessage;
    if (!own && !broadcast) return;
    const auto items =
        broadcast ? object->GetComponentsInChildren<IFastPoolItem>() : object->GetComponents<IFastPoolItem>();
    for (IFastPoolItem* item : items) {
        if (takenOut)
            item->OnFastInstantiate();
        else
            item->OnFastDestroy();
    }
}

void FastPool::ClearCache() {
    for (auto& ref : cache)
        if (GameObject* object = ref.Get()) Platform::Destroy(object);
    cache.clear();
}

Platform::Routine FastPool::CoClearCache() {
    // The cache is read afresh after each frame's wait, so objects returned in the meantime are
    // destroyed too.
    while (!cache.empty()) {
        GameObject* object = cache.back().Get();
        cache.pop_back();
        if (object) Platform::Destroy(object);
        co_await Platform::WaitForEndOfFrame{};
    }
}

}  // namespace Tamsort::Core::Runtime
