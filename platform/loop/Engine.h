#pragma once
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/loop/EngineSystem.h"
#include "platform/loop/FrameStats.h"
#include "platform/loop/Time.h"
#include "platform/scene/World.h"

namespace Platform {

namespace detail {
// A small number per system type, counted from 0 in the order the types are first asked for, so that the
// engine finds a system by indexing rather than searching. One counter for the process: the shared libraries
// share each type's number.
std::size_t NewSystemSlot();
template <class S>
std::size_t SystemSlot() {
    static const std::size_t slot = NewSystemSlot();
    return slot;
}
}  // namespace detail

// Why the application is paused, as a phone's system pauses an app: it went to the background (a minimised
// window), it lost the focus, or a full-screen ad covers it. Any one of them pauses it.
enum class PauseReason : uint8_t { Background = 1, Unfocused = 2, Covered = 4 };

// Owner of the world, the time and every subsystem, and the frame loop over them. One engine is current
// at a time; the static facades (Time, Input, Physics, Tween, World free functions, Application) act on it.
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

    // Adds a subsystem; the loop calls systems in the order they were added. One of a type: a second stops
    // the program with an error.
    template <class S, class... Args>
    S& AddSystem(Args&&... args) {
        const std::size_t slot = detail::SystemSlot<S>();
        if (FindSystem<S>()) AbortDuplicate(typeid(S));
        auto system = std::make_unique<S>(std::forward<Args>(args)...);
        S& ref = *system;
        Register(slot, std::move(system));
        return ref;
    }
    // The system of type S, or nullptr when none was added. Constant time: the facades ask on every call.
    template <class S>
    S* FindSystem() const {
        const std::size_t slot = detail::SystemSlot<S>();
        return slot < bySlot_.size() ? static_cast<S*>(bySlot_[slot]) : nullptr;
    }
    // The system of type S; without one the program stops with an error naming it.
    template <class S>
    S& System() const {
        if (S* system = FindSystem<S>()) return *system;
        AbortMissing(typeid(S));
    }
    // The current engine's system of type S, or nullptr without an engine or without that system.
    template <class S>
    static S* FindCurrent() {
        return current_ ? current_->FindSystem<S>() : nullptr;
    }

    // One frame, realDeltaTime seconds after the previous one. A frame not drawn runs every phase but the
    // systems' Render, as every frame of a headless run does.
    void RunFrame(float realDeltaTime, bool drawn = true);
    // How long each phase of the frames so far took (wall time), the last frame's included.
    const FrameStats& frameStats() const { return frameStats_; }
    FrameStats& frameStats() { return frameStats_; }

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool focused() const { return focused_; }
    bool paused() const { return pausedBy_ != 0; }
    void SetFocus(bool hasFocus);
    // OnApplicationPause to every live component when the application becomes paused (the first reason
    // held) and when it resumes (the last one let go).
    void HoldPause(PauseReason reason, bool held);
    void SetPause(bool paused) { HoldPause(PauseReason::Background, paused); }
    // OnApplicationQuit to every live component; once.
    void SendQuit();

private:
    struct Entry {
        std::size_t slot;
        std::unique_ptr<EngineSystem> system;
    };

    void Register(std::size_t slot, std::unique_ptr<EngineSystem> system);
    [[noreturn]] static void AbortDuplicate(const std::type_info& type);
    [[noreturn]] static void AbortMissing(const std::type_info& type);

    static Engine* current_;

    TimeState time_;
    std::unique_ptr<World> world_;
    std::vector<Entry> systems_;         // in loop order
    std::vector<EngineSystem*> bySlot_;  // by detail::SystemSlot; nullptr where none was added
    bool quitRequested_ = false;
    bool quitSent_ = false;
    bool focused_ = true;
    uint8_t pausedBy_ = 0;  // PauseReason bits
    double fixedAccumulator_ = 0.0;
    FrameStats frameStats_;
};

// The engine's application facade.
class Application {
public:
    static void Quit() { Engine::Current().RequestQuit(); }
    static bool isFocused() { return Engine::Current().focused(); }
};

}  // namespace Platform
