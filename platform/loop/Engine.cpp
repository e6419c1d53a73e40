#include "platform/loop/Engine.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/util/Log.h"

namespace Platform {

std::size_t detail::NewSystemSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

namespace {

std::string ReadableName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace

Engine* Engine::current_ = nullptr;

Engine::Engine() : world_(std::make_unique<World>()) { current_ = this; }

Engine::~Engine() {
    // Objects go before the systems their components talk to (colliders, sources, tweens).
    world_.reset();
    // Last added first; a system being destroyed is no longer found.
    while (!systems_.empty()) {
        bySlot_[systems_.back().slot] = nullptr;
        systems_.pop_back();
    }
    if (current_ == this) current_ = nullptr;
}

void Engine::Register(std::size_t slot, std::unique_ptr<EngineSystem> system) {
    if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
    bySlot_[slot] = system.get();
    systems_.push_back({slot, std::move(system)});
}

void Engine::AbortDuplicate(const std::type_info& type) {
    Log::Error("The engine already has a " + ReadableName(type));
    std::abort();
}

void Engine::AbortMissing(const std::type_info& type) {
    Log::Error("The engine has no " + ReadableName(type));
    std::abort();
}

Engine& Engine::Current() {
    if (!current_) {
        Log::Error("No engine exists");
        std::abort();
    }
    return *current_;
}

namespace {

// Wall time of the frame's phases, each measured from where the previous one ended.
class PhaseClock {
public:
    using Clock = std::chrono::steady_clock;
    explicit PhaseClock(PhaseTimes& times) : times_(times), mark_(Clock::now()) {}
    void End(FramePhase phase) {
        const Clock::time_point now = Clock::now();
        times_[phase] = std::chrono::duration<double>(now - mark_).count();
        mark_ = now;
    }

private:
    PhaseTimes& times_;
    Clock::time_point mark_;
};

}  // namespace

// The loop order, one frame (the phases timed in frameStats are named after each step):
//   1. time advances (a slow frame advances game time by at most maximumDeltaTime);
//   2. systems' BeginFrame (input snapshot)                                                  [input];
//   3. fixed steps of fixedDeltaTime as scaled time allows: Start of new components, FixedUpdate,
//      then systems' FixedStep (physics and its callbacks)                                 [fixed steps];
//   4. Start of new components, then Update                                                     [update];
//   5. routines waiting on time, frames or conditions                                         [routines];
//   6. systems' AfterRoutines (tweens)                                                            [tweens];
//   7. LateUpdate                                                                          [late update];
//   8. systems' Render                                                                            [render];
//   9. routines waiting for the end of the frame, systems' EndFrame, deferred destroys, scene load
//                                                                                         [end of frame].
void Engine::RunFrame(float realDeltaTime, bool drawn) {
    World& w = *world_;
    TimeState& t = time_;
    PhaseTimes phases;
    PhaseClock clock(phases);
    const float real = std::max(0.0f, realDeltaTime);
    const float clamped = std::min(real, t.maximumDeltaTime);
    ++t.frameCount;
    t.unscaledDeltaTime = real;
    t.unscaledTime += real;
    t.deltaTime = clamped * t.timeScale;
    t.time += t.deltaTime;
    w.routines().SetClock(t.time, t.unscaledTime, t.frameCount);

    for (auto& [slot, s] : systems_) s->BeginFrame();
    clock.End(FramePhase::Input);

    fixedAccumulator_ += t.deltaTime;
    const float frameDelta = t.deltaTime;
    while (fixedAccumulator_ >= t.fixedDeltaTime - 1e-6) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        t.deltaTime = t.fixedDeltaTime;
        w.RunFixedUpdate();
        for (auto& [slot, s] : systems_) s->FixedStep(t.fixedDeltaTime);
        t.inFixedStep = false;
    }
    t.deltaTime = frameDelta;
    clock.End(FramePhase::FixedSteps);

    w.RunUpdate();
    clock.End(FramePhase::Update);
    w.routines().ResumeFrameWaits();
    clock.End(FramePhase::Routines);
    for (auto& [slot, s] : systems_) s->AfterRoutines(t.deltaTime, t.unscaledDeltaTime);
    clock.End(FramePhase::Tweens);
    w.RunLateUpdate();
    clock.End(FramePhase::LateUpdate);
    if (drawn)
        for (auto& [slot, s] : systems_) s->Render();
    clock.End(FramePhase::Render);
    w.routines().ResumeEndOfFrameWaits();
    for (auto& [slot, s] : systems_) s->EndFrame();
    w.ProcessDestroys(t.time);
    w.ApplyPendingSceneLoad();
    clock.End(FramePhase::EndOfFrame);
    frameStats_.Add(phases);
}

void Engine::SetFocus(bool hasFocus) {
    if (focused_ == hasFocus) return;
    focused_ = hasFocus;
    world_->SendApplicationFocus(hasFocus);
}

void Engine::HoldPause(PauseReason reason, bool held) {
    const bool was = paused();
    const auto bit = static_cast<uint8_t>(reason);
    pausedBy_ = held ? (pausedBy_ | bit) : (pausedBy_ & ~bit);
    if (paused() != was) world_->SendApplicationPause(paused());
}

void Engine::SendQuit() {
    if (quitSent_) return;
    quitSent_ = true;
    world_->SendApplicationQuit();
}

float Time::deltaTime() { return Engine::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().time().unscaledDeltaTime; }
float Time::time() {
    const auto& t = Engine::Current().time();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(Engine::Current().time().unscaledTime); }
double Time::timeAsDouble() { return Engine::Current().time().time; }
float Time::fixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
float Time::timeScale() { return Engine::Current().time().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = std::max(0.0f, scale); }
uint64_t Time::frameCount() { return Engine::Current().time().frameCount; }
int Time::targetFrameRate() { return Engine::Current().time().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { Engine::Current().time().targetFrameRate = fps; }

}  // namespace Platform
