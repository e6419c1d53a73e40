#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "core/singleton/SingletonAttribute.h"
#include "core/utils/TypeName.h"
#include "platform/scene/ObjRef.h"
#include "platform/scene/World.h"
#include "platform/util/Log.h"

namespace Tamsort::Core::Runtime {

// Base of every manager reached as `T::Instance()`. The instance registers itself when it is created in a
// scene; Instance() never creates anything. A class may declare `kSingletonAttribute` (template path, kept
// across scene loads) and `kExecutionOrder` (when its creation step runs relative to other components).
template <class T>
class Singleton : public Platform::Component {
public:
    // The live instance, or null before its creation step and after it is destroyed.
    static T* Instance() { return _instance.Get(); }

    // The creation step. Final so that no manager can skip it; managers start up in Init().
    void Awake() final {
        T* self = static_cast<T*>(this);
        T* live = _instance.Get();
        if (live && live != self) {
            // A copy meeting the kept instance (one placed in the next scene). Disabled at once so that it never
            // starts or updates without Init(); its object goes at the end of the frame.
            SetEnabled(false);
            Platform::Destroy(gameObject());
            return;
        }
        ResolveInstance(self);
        if (_instance.Get() == self) Init();
    }

protected:
    Singleton() = default;

    // Each manager's own start-up, called once for the instance that becomes Instance().
    virtual void Init() = 0;

    // Finds the live instance, or creates it from the template the attribute names. A subclass may make this
    // public to let start-up code create the manager on demand.
    static void GetInstance() { ResolveInstance(nullptr); }

private:
    // A function, not a constant: T is incomplete while this base is instantiated.
    static constexpr bool HasAttribute() {
        return requires { T::kSingletonAttribute; };
    }

    static void ResolveInstance(T* creating) {
        if (_instance) return;
        const std::string name = TypeName<T>();
        std::vector<T*> found = Platform::FindObjectsOfType<T>();
        // Copies already on their way out (duplicates awaiting the end of the frame) are not candidates.
        std::erase_if(found, [](T* t) { return t->gameObject()->destroyRequested(); });
        if (found.empty()) {
            CreateFromTemplate(name);
            return;
        }
        // The creating instance is kept: tearing its object down while its own Awake runs is not survivable, and
        // when several are created together it is the first of them to get here.
        const bool creatingFound = creating && std::find(found.begin(), found.end(), creating) != found.end();
        T* keep = creatingFound ? creating : found.front();
        _instance = keep;
        if (found.size() > 1) {
            Platform::Log::Warning("There is more than one instance of Singleton of type \"" + name +
                                   "\". Keeping the first. Destroying the others.");
            std::vector<Platform::ObjRef<T>> others(found.begin(), found.end());
            for (auto& other : others)
                if (T* o = other.Get(); o && o != keep) DestroyOther(keep, o);
        }
        if constexpr (HasAttribute()) {
            if (T::kSingletonAttribute.IsDontDestroy()) Platform::DontDestroyOnLoad(keep->gameObject());
        }
    }

    static void CreateFromTemplate(const std::string& name) {
        _instance = nullptr;
        if constexpr (!HasAttribute()) {
            Platform::Log::Error(name + "class does not have SingletonAttribute ! Please add SingletonAttribute for " +
                                 name);
        } else {
            const std::string_view path = T::kSingletonAttribute.Name();
            Platform::World& world = Platform::World::Current();
            if (path.empty()) {
                Platform::Log::Error("Cannot find a template of " + name);
                return;
            }
            if (!world.templates().Contains(path)) {
                Platform::Log::Error("Cannot find a template of " + name + ". Please put a template of " + name +
                                     " into the resource store");
                return;
            }
            // The copy's own creation step registers it while it is built.
            Platform::GameObject* copy = world.Instantiate(path);
            if (!copy) return;
            _instance = copy->GetComponent<T>();
            if (!_instance) {
                Platform::Log::Error("The template \"" + std::string(path) + "\" carries no " + name);
                return;
            }
            copy->SetName(name);
        }
    }

    static void DestroyOther(T* keep, T* other) {
        // An extra instance on the kept one's own object (or an ancestor of it) goes alone, not with the object.
        if (keep->transform().IsChildOf(&other->transform()))
            Platform::DestroyImmediate(other);
        else
            Platform::DestroyImmediate(other->gameObject());
    }

    static inline Platform::ObjRef<T> _instance;
};

// The same base for managers whose editor-set fields need the extended serialiser; in this engine every
// component's fields are plain C++, so the two are one.
template <class T>
using SerializedSingleton = Singleton<T>;

}  // namespace Tamsort::Core::Runtime
