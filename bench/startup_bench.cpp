#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tests/support/ProcessRunner.h"

namespace {

// Whole process: start, boot both scenes, one frame, clean quit.
void BM_ColdStartHeadlessOneFrame(benchmark::State& state) {
    DollTest::TempDir data;
    DollTest::ProcessRunner runner;
    for (auto _ : state) {
        auto r = runner.Run({"--headless", "--frames", "1", "--data-dir", data.path().string(), "--log-level", "error"});
        if (r.exitCode != 0) state.SkipWithError("dollrun failed");
    }
}
BENCHMARK(BM_ColdStartHeadlessOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
