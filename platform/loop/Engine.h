#pragma once
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/loop/EngineSystem.h"
#include "platform/loop/Time.h"
#include "platform/scene/World.h"

namespace Platform {

// Owner of the world, the time and every subsystem, and the frame loop over them. One engine is current
// at a time; the static facades (Time, World free functions, Application) act on it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent() { return current_; }

    World& world() { return *world_; }
    TimeState& time() { return time_; }

    // Adds a subsystem; the loop calls systems in the order they were added.
    template <class S, class... Args>
    S& AddSystem(Args&&... args) {
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *system;
        systems_.push_back({std::type_index(typeid(S)), std::move(system)});
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        for (const auto& [type, system] : systems_)
            if (type == std::type_index(typeid(S))) return static_cast<S*>(system.get());
        return nullptr;
    }

    // One frame, realDeltaTime seconds after the previous one.
    void RunFrame(float realDeltaTime);

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool focused() const { return focused_; }
    bool paused() const { return paused_; }
    void SetFocus(bool hasFocus);
    void SetPause(bool paused);
    // OnApplicationQuit to every live component; once.
    void SendQuit();

private:
    static Engine* current_;

    TimeState time_;
    std::unique_ptr<World> world_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    bool focused_ = true;
    bool paused_ = false;
    double fixedAccumulator_ = 0.0;
};

// The engine's application facade.
class Application {
public:
    static void Quit() { Engine::Current().RequestQuit(); }
    static bool isFocused() { return Engine::Current().focused(); }
};

}  // namespace Platform
