#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/loop/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateStore.h"

namespace Platform {

// Every live object, its lifecycle and the scenes it lives in. One world is current at a time
// (the engine's); the free functions below act on it.
class World {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    World();
    ~World();  // destroys every object, with OnDisable and OnDestroy
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent() { return current_; }

    // Scenes by build index. LoadScene takes effect at the end of the frame.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    bool LoadScene(int buildIndex);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    void DontDestroyOnLoad(GameObject* object);
    // Applies a pending scene load now (the loop calls it at the end of each frame).
    void ApplyPendingSceneLoad();

    TemplateStore& templates() { return templates_; }
    RoutineScheduler& routines() { return routines_; }

    // Builds a template; Awake and OnEnable run once the whole hierarchy exists.
    GameObject* Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    // Groups object creation so Awake/OnEnable run after all of it, as when a template or scene is built.
    void BeginConstruction();
    void EndConstruction();

    // Deferred to the end of the frame (or later, by delay seconds of scaled time).
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    // Carries out the destroys that are due (the loop calls it at the end of each frame).
    void ProcessDestroys(double scaledTime);

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        auto visit = [&](const Entry& e) {
            Component* c = e.component.Get();
            if (!c || c->destroyRequested_) return;
            if (!includeInactive && !c->gameObject()->activeInHierarchy()) return;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        };
        for (const auto& e : ordered_) visit(e);
        for (const auto& e : pending_) visit(e);
        return out;
    }

    // Frame phases, called by the loop in its order.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    size_t componentCount() const { return ordered_.size() + pending_.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    struct Entry {
        int order;
        uint64_t sequence;
        ObjRef<Component> component;
        uint8_t hooks;  // the component's ComponentHook bits, to pass over it without looking it up
    };

    void Register(Component* component, int executionOrder);
    void Activate(Component* component);
    void Deactivate(Component* component, bool stopRoutines);
    void DestroyComponentNow(Component* component);
    void DestroyObjectNow(GameObject* object);
    void DestroyAllIn(Scene& scene);
    void MoveToScene(GameObject* object, Scene& scene);
    void MergePending();
    // Whether a phase calls the component: live, started, and neither it nor its object on the way out.
    static bool Runs(const Component* c);
    // Every live, started component, in order.
    template <class Hook>
    void ForEachLive(Hook hook);
    // The frame phases that call one hook on each component whose class overrides it.
    enum FramePass : uint8_t { kFixedUpdatePass, kUpdatePass, kLateUpdatePass };
    // Every live, started component that overrides the pass's hook, in order.
    template <class Hook>
    void ForEachHooked(Hook hook, FramePass pass);
    // Where in ordered_ the entries overriding the pass's hook are, in order (taken again once ordered_ changed).
    const std::vector<uint32_t>& HookedEntries(FramePass pass);

    static World* current_;

    TemplateStore templates_;
    RoutineScheduler routines_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> active_;
    std::map<int, std::pair<std::string, SceneBuilder>> scenes_;
    std::optional<int> pendingLoad_;

    std::vector<Entry> ordered_;  // by execution order, then creation
    std::vector<Entry> pending_;  // added since the last phase began
    // The frame phases (fixed update, update, late update) visit few of the entries: a crowd's bones, meshes
    // and colliders override none. Each keeps the positions of its own, valid while ordered_ stands as it was
    // when they were taken.
    static constexpr std::array<uint8_t, 3> kPassHooks{kFixedUpdateHook, kUpdateHook, kLateUpdateHook};  // by FramePass
    std::array<std::vector<uint32_t>, 3> hooked_;
    uint64_t orderChanges_ = 0;               // grows whenever entries enter or leave ordered_
    uint64_t hookedAt_ = ~uint64_t{0};        // orderChanges_ when hooked_ was taken
    std::vector<ObjRef<Component>> awaitingStart_;
    uint64_t nextSequence_ = 1;
    size_t deadEntries_ = 0;

    int constructionDepth_ = 0;
    std::vector<ObjRef<Component>> constructed_;

    struct DelayedDestroy {
        ObjRef<GameObject> object;
        double due;
    };
    std::vector<DelayedDestroy> objectDestroys_;
    std::vector<ObjRef<Component>> componentDestroys_;
    double now_ = 0.0;
};

// The engine's free functions, on the current world.
inline GameObject* Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent = nullptr) {
    return World::Current().Instantiate(path, position, rotation, parent);
}
inline GameObject* Instantiate(std::string_view path, Transform* parent = nullptr) {
    return World::Current().Instantiate(path, parent);
}
inline void Destroy(GameObject* object, float delay = 0.0f) { World::Current().Destroy(object, delay); }
inline void Destroy(Component* component) { World::Current().Destroy(component); }
inline void DestroyImmediate(GameObject* object) { World::Current().DestroyImmediate(object); }
inline void DestroyImmediate(Component* component) { World::Current().DestroyImmediate(component); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    auto all = World::Current().FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace Platform
