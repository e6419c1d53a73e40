#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ProcessRunner.h"

namespace {

// The whole binary on a fresh data directory: start, read the content, boot both scenes, `frames` frames,
// clean quit.
void ColdStart(benchmark::State& state, const std::vector<std::string>& mode) {
    DollTest::ProcessRunner runner;
    DollTest::TempDir data;
    std::vector<std::string> args = mode;
    args.insert(args.end(), {"--frames", "1", "--data-dir", data.path().string(), "--log-level", "error"});
    for (auto _ : state) {
        state.PauseTiming();
        // A first start every time: no saved profile, no analytics file yet.
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry);
        state.ResumeTiming();
        const auto r = runner.Run(args);
        if (r.exitCode != 0) state.SkipWithError(("dollrun failed: " + r.err).c_str());
    }
}

// Simulation only: no window, no GL.
void BM_ColdStartHeadlessOneFrame(benchmark::State& state) { ColdStart(state, {"--headless"}); }
BENCHMARK(BM_ColdStartHeadlessOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a player waits for: the GL context made, shaders and meshes uploaded and the first frame drawn (at the
// window's default size, offscreen in software GL).
void BM_ColdStartToFirstRenderedFrame(benchmark::State& state) { ColdStart(state, {"--offscreen"}); }
BENCHMARK(BM_ColdStartToFirstRenderedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
