/*
 * Keeps the owning list of a scene's objects: creation adds to it, while Adopt and Release pass
 * ownership between scenes or out for destruction.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace Platform {

// Defaulted here because destroying objects_ needs GameObject as a complete type, which the header
// only declares.
Scene::~Scene() = default;

GameObject* Scene::CreateObject(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    return raw;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform().parent() && !o->destroyRequested()) roots.push_back(o.get());
    return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    if (it == objects_.end()) return nullptr;
    // Taken out first: if the object is the last entry, the move below works on an emptied pointer
    // and pop_back drops a null.
    std::unique_ptr<GameObject> owned = std::move(*it);
    // Order within a scene carries no meaning; swap-remove keeps this constant time after the search.
    *it = std::move(objects_.back());
    objects_.pop_back();
    return owned;
}

}  // namespace Platform
