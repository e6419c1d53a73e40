/*
 * Checks how the frame loop measures and runs its phases. Probe systems and components either
 * sleep in the hook of one chosen phase, so that its time must show up under that phase, or count
 * how often the loop calls each hook. The statistics are also fed hand-made phase times, to check
 * their mean, maximum and text summary without depending on a clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"

using namespace Platform;

namespace {

// Matches the 0.003 s lower bound in the first test. sleep_for waits at least this long, so that
// bound holds on a slow machine too, where an upper bound would not.
constexpr auto kPause = std::chrono::milliseconds(3);

// Holds the frame up in the hook of one phase.
struct SlowSystem : EngineSystem {
    explicit SlowSystem(FramePhase phase) : phase(phase) {}
    void Pause(FramePhase at) const {
        if (at == phase) std::this_thread::sleep_for(kPause);
    }
    void BeginFrame() override { Pause(FramePhase::Input); }
    void FixedStep(float) override { Pause(FramePhase::FixedSteps); }
    void AfterRoutines(float, float) override { Pause(FramePhase::Tweens); }
    void Render() override { Pause(FramePhase::Render); }
    void EndFrame() override { Pause(FramePhase::EndOfFrame); }
    FramePhase phase;
};

// Update and LateUpdate are timed around component callbacks and not system hooks, so those two
// phases need a component to hold them up. For other phases both callbacks return at once.
struct SlowComponent : Component {
    FramePhase phase = FramePhase::Update;
    void Update() override {
        if (phase == FramePhase::Update) std::this_thread::sleep_for(kPause);
    }
    void LateUpdate() override {
        if (phase == FramePhase::LateUpdate) std::this_thread::sleep_for(kPause);
    }
};

TEST(FrameStatsInTheLoop, EachPhaseIsTimedWhereTheLoopRunsIt) {
    for (FramePhase phase : {FramePhase::Input, FramePhase::FixedSteps, FramePhase::Update, FramePhase::Tweens,
                             FramePhase::LateUpdate, FramePhase::Render, FramePhase::EndOfFrame}) {
        // A fresh engine for each phase keeps the times of one case out of the next.
        Engine engine;
        engine.AddSystem<SlowSystem>(phase);
        GameObject::Create("slow")->AddComponent<SlowComponent>()->phase = phase;
        engine.RunFrame(0.02f);  // one fixed step each
        engine.RunFrame(0.02f);
        const FrameStats& stats = engine.frameStats();
        EXPECT_EQ(stats.frames(), 2u);
        EXPECT_GE(stats.last()[phase], 0.003) << FramePhaseName(phase);
        // Two frames give mean and maximum two samples; the worst can never be below the average.
        EXPECT_GE(stats.MaxSeconds(phase), stats.MeanSeconds(phase)) << FramePhaseName(phase);
    }
}

TEST(FrameStats, SummarisesMeanAndWorstOfEveryPhaseAndOfTheFrame) {
    FrameStats stats;
    PhaseTimes fast;
    fast[FramePhase::Render] = 0.001;
    PhaseTimes slow;
    slow[FramePhase::Render] = 0.003;
    slow[FramePhase::Update] = 0.002;
    stats.Add(fast);
    stats.Add(slow);
    EXPECT_EQ(stats.frames(), 2u);
    EXPECT_DOUBLE_EQ(stats.MeanSeconds(FramePhase::Render), 0.002);
    EXPECT_DOUBLE_EQ(stats.MaxSeconds(FramePhase::Render), 0.003);
    // Phases are summed within a frame before averaging: the frames take 1 ms and 3 + 2 = 5 ms, so
    // the mean is 3 ms and the worst 5 ms.
    EXPECT_DOUBLE_EQ(stats.MeanFrameSeconds(), 0.003);
    EXPECT_DOUBLE_EQ(stats.MaxFrameSeconds(), 0.005);
    EXPECT_DOUBLE_EQ(stats.last()[FramePhase::Update], 0.002);
    const std::string summary = stats.Summary();
    EXPECT_NE(summary.find("over 2 frames"), std::string::npos) << summary;
    for (const char* name :
         {"input", "fixed steps", "update", "routines", "tweens", "late update", "render", "end of frame"})
        EXPECT_NE(summary.find(name), std::string::npos) << name;
    // The summary prints milliseconds with three decimals, mean before worst: Render averages (1 +
    // 3) / 2 = 2 ms with a worst of 3 ms.
    EXPECT_NE(summary.find("2.000 /    3.000"), std::string::npos) << summary;
    stats.Reset();
    EXPECT_EQ(stats.frames(), 0u);
    EXPECT_DOUBLE_EQ(stats.MeanFrameSeconds(), 0.0);
}

// Counts the hooks the loop calls.
struct CountingSystem : EngineSystem {
    void BeginFrame() override { ++begins; }
    void FixedStep(float) override { ++steps; }
    void AfterRoutines(float, float) override { ++afterRoutines; }
    void Render() override { ++renders; }
    void EndFrame() override { ++ends; }
    int begins = 0, steps = 0, afterRoutines = 0, renders = 0, ends = 0;
};

struct CountingComponent : Component {
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    int updates = 0, lateUpdates = 0;
};

TEST(FrameLoop, AFrameNotDrawnRunsEveryPhaseButTheDrawing) {
    Engine engine;
    const CountingSystem& system = engine.AddSystem<CountingSystem>();
    const CountingComponent* component = GameObject::Create("counted")->AddComponent<CountingComponent>();
    // The second argument switches drawing off for that frame. Two undrawn frames and one drawn
    // leave renders at 1 and the other counters at 3; each frame of 0.02 s holds one fixed step.
    engine.RunFrame(0.02f, false);
    engine.RunFrame(0.02f, false);
    engine.RunFrame(0.02f);
    EXPECT_EQ(system.renders, 1);
    EXPECT_EQ(system.begins, 3);
    EXPECT_EQ(system.steps, 3);
    EXPECT_EQ(system.afterRoutines, 3);
    EXPECT_EQ(system.ends, 3);
    EXPECT_EQ(component->updates, 3);
    EXPECT_EQ(component->lateUpdates, 3);
    EXPECT_EQ(engine.time().frameCount, 3u);
}

}  // namespace
