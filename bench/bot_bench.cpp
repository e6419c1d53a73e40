#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "app/Autoplay.h"
#include "bench/support/InProcessGame.h"
#include "platform/loop/Engine.h"

namespace {

// The bot plays level 0 of a fresh profile to its end in this process, headless, as fast as the CPU allows.
// Only the playing is timed, from the home screen to the report (the boot is not); game_s_per_wall_s is the
// simulated time (frames at 1/60 s) over that wall time.
void BM_BotRunLevel0Headless(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    double runSeconds = 0.0;
    int wins = 0;
    for (auto _ : state) {
        DollBench::InProcessGame game;
        if (!game.StepUntilLevelLoaded()) {
            state.SkipWithError("level 0 did not load");
            return;
        }
        std::optional<Doll::RunReport> report;
        Doll::Autoplay::Settings settings;
        settings.runs = 1;
        settings.report = [&report](const Doll::RunReport& r) { report = r; };
        game.engine().AddSystem<Doll::Autoplay>(game.engine(), std::move(settings));
        const auto start = Clock::now();
        long frames = 0;
        for (; !report && frames < 60L * 60 * 5; ++frames) game.Step();
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
        if (!report) {
            state.SkipWithError("the run did not end within five game minutes");
            return;
        }
        gameSeconds += static_cast<double>(frames) * DollBench::InProcessGame::kFrame;
        wallSeconds += wall;
        runSeconds += report->seconds;
        wins += report->win ? 1 : 0;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
    state.counters["run_game_s"] = runSeconds / runs;
    state.counters["wins"] = wins;
}
BENCHMARK(BM_BotRunLevel0Headless)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
