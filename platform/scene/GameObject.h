/*
 * Defines a scene object together with the templates that add and search for components.
 * AddComponent() works out the execution order and overridden hooks from the type at compile time,
 * then hands ownership to the non-template Attach(). Searches use dynamic_cast, so asking for a
 * base class also finds derived components, and they pass over components marked for destruction.
 * Searches through children stop at inactive objects unless told otherwise, while the search
 * through parents ignores activity.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"

namespace Platform {

class Scene;
class World;

// A scene object: a name, tag, layer, active flag, a Transform and its components (which it owns).
class GameObject : public Object {
public:
    // A new empty object in the active scene (the engine's `new GameObject(name)`).
    static GameObject* Create(std::string name = "GameObject");
    // The first active object with this name, or nullptr.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) {
        // Setting the same tag again is not reported to the transform as a change.
        if (tag == tag_) return;
        tag_ = std::move(tag);
        transform_.NoteTrackedChange();
    }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        transform_.NoteTrackedChange();
    }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    // The object's own flag, which can be true while activeInHierarchy() is false because an
    // ancestor is inactive.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable / OnDisable down the hierarchy; deactivating stops the routines of its components.
    void SetActive(bool value);
    bool destroyRequested() const { return destroyRequested_; }

    // The object owns the result, so callers must not delete it. The arguments go to T's
    // constructor, where gameObject() is still null.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        int order = 0;
        // A kExecutionOrder inherited from a base class counts too; without one the order is 0.
        if constexpr (requires { T::kExecutionOrder; }) order = T::kExecutionOrder;
        // T is exactly the class constructed above, so its hook bits describe the real object and
        // not just a base.
        Attach(std::move(component), order, HooksOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        // Components are tried in the order they were attached, so the earliest match wins.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Everything below an inactive object is inactive as well, so the whole branch can be
        // dropped here.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        // Depth first: the first child's entire subtree is searched before the second child.
        for (Transform* child : transform_.children())
            if (T* found = child->gameObject()->template GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object itself, so its own component wins over one on a parent.
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject()->template GetComponent<T>()) return found;
        return nullptr;
    }

    // Unlike the searches, this list is not filtered and may include components marked for
    // destruction.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The ComponentHook bits its components handle, together.
    uint8_t componentHooks() const { return componentHooks_; }
    // Grows whenever any object's componentHooks() change, for those that keep them at hand.
    static uint64_t hookChanges() { return hookChanges_; }

private:
    friend class Scene;
    friend class World;
    friend class Transform;

    // Private, so outside code goes through Create(), which asks the active scene to make the
    // object.
    GameObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component, int executionOrder, uint8_t hooks);
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        // All levels append to the same vector, with an object's own components ahead of its
        // children's.
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject()->template CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    // Not owned, and set from a reference, so it is non-null from construction.
    Scene* scene_;
    Transform transform_;
    // Declared after transform_ and therefore destroyed before it, so the transform still exists
    // while component destructors run.
    std::vector<std::unique_ptr<Component>> components_;
    uint8_t componentHooks_ = 0;
    // Shared by all objects, so a holder of cached hook bits needs to compare just one number.
    static uint64_t hookChanges_;
};

// Defined here because the body needs the complete GameObject class.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace Platform
