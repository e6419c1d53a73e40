/*
 * Runs the life of objects and components, from scene loads and template creation through the
 * frame passes to destruction. Registered components wait in pending_ until MergePending sorts
 * them into ordered_, the list the passes walk; separately, Activate wakes and enables them and
 * queues them for RunStarts. Destroy queues its target for ProcessDestroys, while DestroyImmediate
 * acts at once. Callbacks may create or destroy objects, so queues are moved out before they are
 * walked and handles are used to tell what still exists.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <limits>

#include "platform/util/Log.h"

namespace Platform {

World* World::current_ = nullptr;

World::World()
    : persistent_(std::make_unique<Scene>(*this, -1, "DontDestroyOnLoad")),
      active_(std::make_unique<Scene>(*this, 0, "Untitled")) {
    current_ = this;
}

World::~World() {
    DestroyAllIn(*active_);
    DestroyAllIn(*persistent_);
    // Cleared after the callbacks above, so that they can still reach this world through
    // Current(). If a later world has taken over current_, it keeps it.
    if (current_ == this) current_ = nullptr;
}

void World::DestroyAllIn(Scene& scene) {
    // Roots pending a deferred destroy go too, so every object gets its callbacks.
    std::vector<ObjRef<GameObject>> roots;
    for (const auto& o : scene.objects_)
        if (!o->transform().parent()) roots.emplace_back(o.get());
    // Callbacks of one root may destroy another, whose handle then reads null.
    for (auto& root : roots)
        if (GameObject* o = root.Get()) DestroyObjectNow(o);
}

World& World::Current() {
    if (!current_) {
        Log::Error("No world exists: create the Engine first");
        std::abort();
    }
    return *current_;
}

// ---- scenes ----

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

bool World::LoadScene(int buildIndex) {
    if (!scenes_.contains(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
        return false;
    }
    // Only recorded here: the active scene stays until ApplyPendingSceneLoad runs. A second
    // request before that replaces the first.
    pendingLoad_ = buildIndex;
    return true;
}

void World::ApplyPendingSceneLoad() {
    if (!pendingLoad_) return;
    const int index = *pendingLoad_;
    // Cleared before any callback, so that a load requested by OnDestroy or by the builder stays
    // pending for the next call.
    pendingLoad_.reset();
    DestroyAllIn(*active_);
    const auto& [name, builder] = scenes_.at(index);
    active_ = std::make_unique<Scene>(*this, index, name);
    // The builder runs as one construction, so no component wakes until the whole scene has been
    // built.
    BeginConstruction();
    builder(*active_);
    EndConstruction();
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Passing a child moves its whole hierarchy. DestroyAllIn starts from the roots of one scene,
    // so objects belong in the same scene as their root.
    GameObject* root = object->transform().root()->gameObject();
    MoveToScene(root, *persistent_);
}

void World::MoveToScene(GameObject* object, Scene& scene) {
    if (object->scene_ != &scene) {
        if (auto owned = object->scene_->Release(object)) scene.Adopt(std::move(owned));
    }
    for (Transform* child : object->transform().children()) MoveToScene(child->gameObject(), scene);
}

// ---- creation ----

GameObject* World::Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    BeginConstruction();
    GameObject* object = templates_.Build(path);
    if (object) {
        if (parent) object->transform().SetParent(parent, false);
        // Set after the parent, because these are world values and SetParent with false keeps only
        // the local ones. The scale stays the template's local scale.
        object->transform().SetPositionAndRotation(position, rotation);
    }
    EndConstruction();
    return object;
}

GameObject* World::Instantiate(std::string_view path, Transform* parent) {
    BeginConstruction();
    GameObject* object = templates_.Build(path);
    if (object && parent) object->transform().SetParent(parent, false);
    EndConstruction();
    return object;
}

void World::BeginConstruction() { ++constructionDepth_; }

void World::EndConstruction() {
    // When a template instantiates another, the inner call lowers the depth from 2 to 1 and
    // returns; the outermost call then wakes the components of both.
    if (--constructionDepth_ > 0) return;
    // Taken out first, because Awake may build more objects, whose own EndConstruction then fills
    // and empties a fresh list.
    auto built = std::move(constructed_);
    constructed_.clear();
    // Awake and OnEnable follow execution order too, so that early managers set up before those that use them.
    const auto order = [](const ObjRef<Component>& ref) {
        const Component* c = ref.Get();
        return c ? c->executionOrder_ : std::numeric_limits<int>::max();
    };
    std::stable_sort(built.begin(), built.end(),
                     [&](const ObjRef<Component>& a, const ObjRef<Component>& b) { return order(a) < order(b); });
    for (auto& ref : built)
        if (Component* c = ref.Get(); c && c->gameObject()->activeInHierarchy()) Activate(c);
}

// The sequence number breaks ties, so components of equal execution order run in the order they
// were registered. Outside a construction, a component on an active object gets Awake and OnEnable
// inside this call.
void World::Register(Component* component, int executionOrder) {
    component->executionOrder_ = executionOrder;
    component->sequence_ = nextSequence_++;
    pending_.push_back({executionOrder, component->sequence_, ObjRef<Component>(component), component->hooks_});
    if (constructionDepth_ > 0)
        constructed_.emplace_back(component);
    else if (component->gameObject()->activeInHierarchy())
        Activate(component);
}

void World::Activate(Component* c) {
    if (constructionDepth_ > 0 && !c->awoken_) return;  // EndConstruction wakes it with its hierarchy
    const ObjRef<Component> self(c);
    if (!c->awoken_) {
        // Set before the callback, so that an Awake which leads back here cannot run a second
        // time.
        c->awoken_ = true;
        c->Awake();
        // Awake may have destroyed the component, so the handle is tested before c is read again.
        if (!self || c->destroyRequested_ || !c->gameObject()->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->live_) {
        c->live_ = true;
        c->OnEnable();
        // A component disabled and enabled again before its Start is queued twice; RunStarts skips
        // the second entry through started_.
        if (self && !c->started_) awaitingStart_.push_back(self);
    }
}

void World::Deactivate(Component* c, bool stopRoutines) {
    // Comes before the live_ test, so routines stop even on a component that is not enabled.
    if (stopRoutines) routines_.StopAll(c);
    if (!c->live_) return;
    // Lowered before the callback, so a nested Deactivate returns early and each OnEnable is
    // matched by at most one OnDisable.
    c->live_ = false;
    c->OnDisable();
}

// ---- destruction ----

void World::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyRequested_) return;
    // A delayed request leaves the flag unset, so the object keeps running and can still be
    // destroyed sooner. Time counts from the last ProcessDestroys: at now_ = 10, a delay of 2.5
    // falls due at 12.5, and a negative delay counts as 0.
    if (delay <= 0.0f) object->destroyRequested_ = true;
    objectDestroys_.push_back({ObjRef<GameObject>(object), now_ + std::max(0.0f, delay)});
}

void World::Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    componentDestroys_.emplace_back(component);
}

void World::DestroyImmediate(GameObject* object) {
    if (object) DestroyObjectNow(object);
}

void World::DestroyImmediate(Component* component) {
    if (component) DestroyComponentNow(component);
}

void World::ProcessDestroys(double scaledTime) {
    now_ = scaledTime;
    // OnDestroy may destroy more; keep going until nothing due is left.
    for (;;) {
        auto components = std::move(componentDestroys_);
        componentDestroys_.clear();
        std::vector<ObjRef<GameObject>> due;
        std::vector<DelayedDestroy> later;
        for (auto& d : objectDestroys_) (d.due <= now_ ? due.push_back(d.object) : later.push_back(d));
        // Put back before any callback runs, so that new requests are appended to it and the next
        // round of the loop finds them.
        objectDestroys_ = std::move(later);
        if (components.empty() && due.empty()) break;
        for (auto& ref : components)
            if (Component* c = ref.Get()) DestroyComponentNow(c);
        for (auto& ref : due)
            if (GameObject* o = ref.Get()) DestroyObjectNow(o);
    }
    // Destroyed components leave entries with null handles in ordered_, swept in bulk above 64 or
    // above a quarter of the list: with 100 entries, the 26th dead one triggers it. The sweep
    // shifts positions, so orderChanges_ must advance for HookedEntries to rebuild its lists.
    if (deadEntries_ > 64 || deadEntries_ > ordered_.size() / 4) {
        std::erase_if(ordered_, [](const Entry& e) { return !e.component; });
        ++orderChanges_;
        deadEntries_ = 0;
    }
}

void World::DestroyComponentNow(Component* c) {
    GameObject* owner = c->gameObject_;
    c->destroyRequested_ = true;
    const ObjRef<Component> self(c);
    Deactivate(c, /*stopRoutines=*/true);
    if (self && c->awoken_) c->OnDestroy();
    // The callbacks may already have destroyed the component, perhaps with its owner, so neither
    // pointer may be used past this point.
    if (!self) return;
    // OnDestroy may have started routines after Deactivate stopped the earlier ones.
    routines_.StopAll(c);
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
    // Several components may share a hook bit, so the owner's mask is rebuilt from those left
    // rather than cleared bit by bit.
    owner->componentHooks_ = 0;
    for (const auto& other : list) owner->componentHooks_ |= other->hooks_;
    ++GameObject::hookChanges_;
    ++deadEntries_;
}

void World::DestroyObjectNow(GameObject* object) {
    // The whole hierarchy goes: first every OnDisable, then every OnDestroy, then the objects, leaves first.
    std::vector<ObjRef<GameObject>> tree;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Flagged before any callback, so that a Destroy call on part of this hierarchy returns
        // early and Runs rejects its components.
        o->destroyRequested_ = true;
        for (auto& c : o->components_) c->destroyRequested_ = true;
        // A parent enters the list before its children, and the reversed walk below relies on it:
        // root A with children B and C is listed as A, C, B and removed as B, C, A.
        tree.emplace_back(o);
        for (Transform* child : o->transform().children()) stack.push_back(child->gameObject());
    }
    for (auto& ref : tree) {
        GameObject* o = ref.Get();
        for (size_t i = 0; o && i < o->components_.size(); ++i) Deactivate(o->components_[i].get(), true);
    }
    for (auto& ref : tree) {
        GameObject* o = ref.Get();
        for (size_t i = 0; o && i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            routines_.StopAll(c);
            if (c->awoken_) {
                c->awoken_ = false;  // OnDestroy once, even if another path reaches it again
                c->OnDestroy();
            }
            // OnDestroy may have removed the object, so it is resolved again before the loop
            // condition reads its components.
            o = ref.Get();
        }
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* o = it->Get();
        if (!o) continue;
        deadEntries_ += o->components_.size();
        o->transform_.DetachFromParent();
        // A child attached during the callbacks is not in tree, so its link is cut here before the
        // parent is deleted.
        for (Transform* child : o->transform_.children()) child->parent_ = nullptr;
        o->transform_.children_.clear();
        o->scene_->Release(o).reset();
    }
}

// ---- frame phases ----

void World::MergePending() {
    if (pending_.empty()) return;
    auto less = [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    };
    // Only the new entries need sorting, since ordered_ is already in order and a merge joins the
    // two. An entry with order -10 and sequence 9 goes before one with order 0 and sequence 5.
    std::sort(pending_.begin(), pending_.end(), less);
    const auto middle = static_cast<std::ptrdiff_t>(ordered_.size());
    ordered_.insert(ordered_.end(), pending_.begin(), pending_.end());
    std::inplace_merge(ordered_.begin(), ordered_.begin() + middle, ordered_.end(), less);
    pending_.clear();
    ++orderChanges_;
}

void World::RunStarts() {
    MergePending();
    // A Start may enable further components, so batches are taken until none wait. A component
    // created in a Start can be started here too, but it stays in pending_ until the next merge
    // and so misses the Update pass that follows in RunUpdate.
    while (!awaitingStart_.empty()) {
        auto batch = std::move(awaitingStart_);
        awaitingStart_.clear();
        // Start follows execution order too.
        std::sort(batch.begin(), batch.end(), [](const ObjRef<Component>& a, const ObjRef<Component>& b) {
            const Component* x = a.Get();
            const Component* y = b.Get();
            if (!x || !y) return x != nullptr && y == nullptr;
            return x->executionOrder_ != y->executionOrder_ ? x->executionOrder_ < y->executionOrder_
                                                            : x->sequence_ < y->sequence_;
        });
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c || c->started_ || !c->live_) continue;
            c->started_ = true;
            c->Start();
        }
    }
}

bool World::Runs(const Component* c) {
    // Tested right before each callback, so a component disabled or marked for destruction earlier
    // in the same pass is skipped.
    return c && c->live_ && c->started_ && !c->destroyRequested_ && !c->gameObject_->destroyRequested_;
}

template <class Hook>
void World::ForEachLive(Hook hook) {
    // Components added during this pass wait for the next phase (and their Start).
    const size_t count = ordered_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = ordered_[i].component.Get(); Runs(c)) hook(*c);
    }
}

const std::vector<uint32_t>& World::HookedEntries(FramePass pass) {
    // The lists hold positions in ordered_, so they are valid only while orderChanges_ stands
    // still. They are built from the hook bits that each entry copied at registration.
    if (hookedAt_ != orderChanges_) {
        for (auto& list : hooked_) list.clear();
        for (size_t i = 0; i < ordered_.size(); ++i)
            for (size_t p = 0; p < kPassHooks.size(); ++p)
                if (ordered_[i].hooks & kPassHooks[p]) hooked_[p].push_back(static_cast<uint32_t>(i));
        hookedAt_ = orderChanges_;
    }
    return hooked_[pass];
}

template <class Hook>
void World::ForEachHooked(Hook hook, FramePass pass) {
    // Components added during this pass wait for the next phase, as in ForEachLive. Should a callback merge
    // waiting entries into ordered_ (moving those after it), the pass goes on from the same position there.
    const uint8_t only = kPassHooks[pass];
    const size_t count = ordered_.size();
    const uint64_t version = orderChanges_;
    const std::vector<uint32_t>& at = HookedEntries(pass);
    size_t next = 0;  // the position in ordered_ after the last one visited
    // The version is tested before at[k] is used, because a merge inside a callback shifts the
    // positions and a nested pass may refill this very list.
    for (size_t k = 0; k < at.size() && orderChanges_ == version; ++k) {
        next = at[k] + 1;
        if (Component* c = ordered_[at[k]].component.Get(); Runs(c)) hook(*c);
    }
    if (orderChanges_ == version) return;
    // After such a merge the pass scans ordered_ directly: if position 7 was visited last, it goes
    // on at 8 and stops at the count taken at the beginning.
    for (size_t i = next; i < count && i < ordered_.size(); ++i) {
        if (!(ordered_[i].hooks & only)) continue;
        if (Component* c = ordered_[i].component.Get(); Runs(c)) hook(*c);
    }
}

void World::RunFixedUpdate() {
    RunStarts();
    ForEachHooked([](Component& c) { c.FixedUpdate(); }, kFixedUpdatePass);
}

void World::RunUpdate() {
    RunStarts();
    ForEachHooked([](Component& c) { c.Update(); }, kUpdatePass);
}

void World::RunLateUpdate() {
    // Merges without running starts, so a component enabled since the last RunStarts is skipped
    // here until it has started.
    MergePending();
    ForEachHooked([](Component& c) { c.LateUpdate(); }, kLateUpdatePass);
}

void World::SendApplicationFocus(bool hasFocus) {
    MergePending();
    ForEachLive([&](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void World::SendApplicationPause(bool paused) {
    MergePending();
    ForEachLive([&](Component& c) { c.OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    MergePending();
    const size_t count = ordered_.size();
    // Asks only for live_, so quitting also reaches components that have not started or are
    // already marked for destruction, which Runs would reject.
    for (size_t i = 0; i < count; ++i)
        if (Component* c = ordered_[i].component.Get(); c && c->live_) c->OnApplicationQuit();
}

}  // namespace Platform
