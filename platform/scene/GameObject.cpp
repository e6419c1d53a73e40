/*
 * Creates and finds objects, attaches components and carries activity changes down the hierarchy.
 * SetActive() and OnParentChanged() both end in RefreshActiveInHierarchy(), which updates the
 * cached flag, tells the components and then visits the children.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/World.h"

namespace Platform {

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene), transform_(*this) {}

uint64_t GameObject::hookChanges_ = 0;

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return World::Current().activeScene().CreateObject(std::move(name)); }

// The active scene is searched before the persistent one, and objects marked for destruction are
// skipped.
GameObject* GameObject::Find(std::string_view name) {
    World& w = World::Current();
    for (Scene* scene : {&w.activeScene(), &w.persistentScene()})
        for (const auto& o : scene->objects_)
            if (o->name_ == name && o->activeInHierarchy_ && !o->destroyRequested_) return o.get();
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, int executionOrder, uint8_t hooks) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->hooks_ = hooks;
    componentHooks_ |= hooks;
    // Raised on every attach, even if the bits were already set, so a cached copy is not left
    // stale.
    ++hookChanges_;
    components_.push_back(std::move(component));
    // Registration comes last, when the component already has its owner, its hooks and its place
    // in the list.
    scene_->world().Register(raw, executionOrder);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
    Transform* parent = transform_.parent();
    if (parent && parent->gameObject()->scene_ != scene_) scene_->world().MoveToScene(this, *parent->gameObject()->scene_);
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Stored before the callbacks run, so they already see the new state.
    activeInHierarchy_ = now;
    World& world = scene_->world();
    const ObjRef<GameObject> self(this);
    // Callbacks may add components or destroy this object; re-check after each one.
    for (size_t i = 0; i < components_.size() && self; ++i) {
        // Indexing survives a reallocation when a callback adds a component, and the newcomer is
        // visited too.
        Component* c = components_[i].get();
        if (now)
            world.Activate(c);
        else
            world.Deactivate(c, /*stopRoutines=*/true);
    }
    if (!self) return;
    // A copy of references, because callbacks may reparent or destroy children during the walk.
    std::vector<ObjRef<GameObject>> children;
    for (Transform* child : transform_.children()) children.emplace_back(child->gameObject());
    for (auto& child : children)
        if (GameObject* c = child.Get(); c && c->activeInHierarchy_ != now) c->RefreshActiveInHierarchy();
}

}  // namespace Platform
