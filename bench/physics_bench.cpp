#include <benchmark/benchmark.h>

#include "tests/platform/demo/DemoScene.h"

using namespace Platform;

namespace {

// One engine frame of 0.02 s: the crowd's FixedUpdate sets every velocity, then one Bullet step with its
// contact callbacks. 100 capsules on a static track (ground and two walls), with the ray fan switched off.
void BM_PhysicsStep100MovingCapsules(benchmark::State& state) {
    Engine engine;
    DollTest::AddSimulationSystems(engine);
    DollDemo::DemoSettings settings;
    settings.crowd = 100;
    settings.trackLength = 2000.0f;  // long enough that nobody runs off it during the run
    DollDemo::DemoScene scene = DollDemo::DemoScene::Build(settings);
    scene.fan->SetEnabled(false);
    for (int i = 0; i < 50; ++i) engine.RunFrame(0.02f);  // settle and bunch up
    for (auto _ : state) engine.RunFrame(0.02f);
    state.counters["bodies"] = engine.FindSystem<PhysicsSystem>()->bodyCount();
    state.counters["pairs"] = engine.FindSystem<PhysicsSystem>()->pairCount();
}
BENCHMARK(BM_PhysicsStep100MovingCapsules)->Unit(benchmark::kMicrosecond);

// The doll's cone: 901 rays of 50 m over 90 degrees from one point, into the demo scene (50 runners, walls,
// ground), transform sync done once before the fan.
void BM_RayFan901(benchmark::State& state) {
    Engine engine;
    DollTest::AddSimulationSystems(engine);
    DollDemo::DemoScene scene = DollDemo::DemoScene::Build();
    scene.fan->SetEnabled(false);
    for (int i = 0; i < 300; ++i) engine.RunFrame(1.0f / 60.0f);  // the crowd runs into view
    for (auto _ : state) scene.fan->Cast();
    state.counters["rays"] = 901;
    state.counters["hits"] = scene.fan->hits;
    state.counters["runnerHits"] = scene.fan->runnerHits;
}
BENCHMARK(BM_RayFan901)->Unit(benchmark::kMicrosecond);

// One ray, with and without the automatic transform sync before it (range(0) = 1: sync).
void BM_SingleRaycast(benchmark::State& state) {
    Engine engine;
    DollTest::AddSimulationSystems(engine);
    DollDemo::DemoScene scene = DollDemo::DemoScene::Build();
    scene.fan->SetEnabled(false);
    for (int i = 0; i < 300; ++i) engine.RunFrame(1.0f / 60.0f);
    Physics::SetAutoSyncTransforms(state.range(0) != 0);
    RaycastHit hit;
    for (auto _ : state)
        benchmark::DoNotOptimize(Physics::Raycast({0, 0.9f, 60}, {0, 0, -1}, hit, 50.0f));
}
BENCHMARK(BM_SingleRaycast)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
