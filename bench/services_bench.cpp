#include <benchmark/benchmark.h>

#include "platform/loop/Engine.h"
#include "platform/sdk/SdkHost.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "tests/support/ProcessRunner.h"

using namespace Platform;
using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingManager;
using Tamsort::Tracking::TrackingParameter;

namespace {

// A running game with the three analytics back-ends ready, storing into a temporary file.
struct TrackedGame {
    DollTest::TempDir dir;
    Engine engine;
    SdkHost* sdk;

    TrackedGame() {
        SdkSettings settings;
        settings.analyticsFile = dir.path() / "analytics.sqlite3";
        settings.facebook.initDelaySeconds = 0.0;
        sdk = &SdkHost::Install(engine, settings);
        engine.world().BeginConstruction();
        GameObject::Create("tracking")->AddComponent<TrackingManager>();
        engine.world().EndConstruction();
        for (int i = 0; i < 10; ++i) engine.RunFrame(1.0f / 60.0f);
    }
    void Track1000() {
        for (int i = 0; i < 1000; ++i)
            TrackingManager::TrackEvent(TrackingEvent::die, TrackingParameter::level, "12", TrackingParameter::die_type,
                                        "Laze_Fence");
    }
};

// What the frame pays for 1,000 events: the calls, and handing the frame's rows to the writer at its end.
void BM_Track1000EventsOnTheFrame(benchmark::State& state) {
    TrackedGame game;
    for (auto _ : state) {
        game.Track1000();
        game.engine.RunFrame(1.0f / 60.0f);
        state.PauseTiming();
        game.sdk->analytics().Flush();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Track1000EventsOnTheFrame)->Unit(benchmark::kMicrosecond);

// What the writer thread spends storing them off the frame: 2,000 rows, one each for Firebase and Facebook
// (GameAnalytics ignores plain events).
void BM_Store1000EventsOffTheFrame(benchmark::State& state) {
    TrackedGame game;
    for (auto _ : state) {
        state.PauseTiming();
        game.Track1000();
        game.engine.RunFrame(1.0f / 60.0f);
        state.ResumeTiming();
        game.sdk->analytics().Flush();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Store1000EventsOffTheFrame)->Unit(benchmark::kMillisecond);

}  // namespace
