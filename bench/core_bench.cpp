/*
 * Times three per-frame costs of the core runtime: raising an event, ticking tickables and
 * updating processes. Each benchmark builds its objects before the timed loop, so the loop holds
 * just the one call under test, and a result is handed to DoNotOptimize afterwards.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/events/EventManager.h"
#include "core/events/GameEvents.h"
#include "core/process/CountDownProcess.h"
#include "core/process/ProcessManager.h"
#include "core/tick/TickManager.h"
#include "platform/loop/Engine.h"

using namespace Platform;
using namespace Tamsort::Core::Runtime;

namespace {

struct GoldListener {
    int total = 0;
    void OnGold(const GoldChangeEvent& e) { total += e.gold; }
};

void BM_RaiseOneEventTo20Handlers(benchmark::State& state) {
    EventManager bus;
    std::vector<GoldListener> listeners(20);
    // The bus is given the address of each element, so the vector gets its full size first and
    // must not grow afterwards.
    for (auto& l : listeners) bus.AddListener(&l, &GoldListener::OnGold);
    const GoldChangeEvent event(1);
    for (auto _ : state) bus.Raise(event);
    benchmark::DoNotOptimize(listeners.front().total);
}
BENCHMARK(BM_RaiseOneEventTo20Handlers);

// A runner's per-frame work stands in as a little arithmetic.
struct Runner : ITickable {
    float distance = 0.0f;
    int index = -1;
    int GetId() override { return 1; }
    void OnTickableEnabled() override {}
    void OnTickableDisabled() override {}
    // At the 1/60 s frame set up below, a tick would add about 0.083.
    void OnTickableUpdated(float dt) override { distance += dt * 5.0f; }
    void SetListIndex(int i) override { index = i; }
    int GetListIndex() override { return index; }
};

void BM_Tick200TickablesPerFrame(benchmark::State& state) {
    Engine engine;
    engine.RunFrame(1.0f / 60.0f);  // a frame time for the ticks to read
    TickManager* manager = GameObject::Create("ticks")->AddComponent<TickManager>();
    std::vector<Runner> runners(200);
    // Registered by address, so the vector must not reallocate from here on.
    for (auto& r : runners) manager->AddTickable(&r);
    for (auto _ : state) manager->Update();
    benchmark::DoNotOptimize(runners.back().distance);
}
BENCHMARK(BM_Tick200TickablesPerFrame);

void BM_Update1000LiveProcessesPerFrame(benchmark::State& state) {
    ProcessManager manager;
    for (int i = 0; i < 1000; ++i) manager.LaunchProcess(std::make_shared<CountDownProcess>(1 << 30, 0));
    for (auto _ : state) manager.UpdateProcesses(1.0f / 60.0f);
    // front() needs at least one process still listed after the last update.
    benchmark::DoNotOptimize(manager.Processes().front()->State());
}
BENCHMARK(BM_Update1000LiveProcessesPerFrame);

}  // namespace
