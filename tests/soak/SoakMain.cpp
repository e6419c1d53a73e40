// Many bot runs in one process, booted as the program boots: under the sanitizers any memory fault or leak
// stops it, and a heap that keeps growing from run to run fails it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <sqlite3.h>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/scene/World.h"
#include "tests/soak/LiveHeap.h"

namespace {

// The most the live heap may grow from the baseline run to the last run.
constexpr double kAllowedGrowth = 0.10;

struct Options {
    int runs = 200;
    // Runs up to the baseline warm the caches (pools, templates, fonts) that are filled once.
    int baselineRun = 20;
    std::optional<std::string> dataDir;
    uint32_t seed = 1;
};

std::optional<int> Parse(int argc, char** argv, Options& out) {
    CLI::App app{"Plays many bot runs in one process and checks that the live heap stays steady."};
    app.add_option("--runs", out.runs, "Runs to play (default 200)")->check(CLI::PositiveNumber);
    app.add_option("--baseline-run", out.baselineRun,
                   "Run whose live heap the last run's is compared with; must come before the last (default 20)")
        ->check(CLI::PositiveNumber);
    app.add_option("--data-dir", out.dataDir, "Folder for the saved state (default: a new temporary folder)");
    app.add_option("--seed", out.seed, "Seed of the random source (default 1)");
    try {
        app.parse(argc, argv);
        // A baseline at the last run would compare that run with itself and pass whatever the heap did.
        if (out.baselineRun >= out.runs) throw CLI::ValidationError("--baseline-run", "must be less than --runs");
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    return std::nullopt;
}

std::filesystem::path NewTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dollrun-soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// The live heap after one run, and SQLite's share of it (its page caches, printed to tell a growing cache from
// a leak).
struct HeapSample {
    std::size_t total = 0;
    std::size_t sqlite = 0;
};

HeapSample SampleHeap() {
    return {Doll::LiveHeapBytes(), static_cast<std::size_t>(sqlite3_memory_used())};
}

double Growth(std::size_t from, std::size_t to) { return static_cast<double>(to) / static_cast<double>(from) - 1.0; }

// Growth of the whole live heap from the baseline run (counted from 1) to the last run; false when it grew too
// much.
bool HeapSteady(const std::vector<HeapSample>& heap, std::size_t baselineRun) {
    const HeapSample& baseline = heap[baselineRun - 1];
    const HeapSample& last = heap.back();
    const double growth = Growth(baseline.total, last.total);
    std::printf("soak: heap after run %zu %.2f MB (sqlite %.2f MB), after run %zu %.2f MB (sqlite %.2f MB), "
                "growth %+.1f %% (allowed %.0f %%)\n",
                baselineRun, Megabytes(baseline.total), Megabytes(baseline.sqlite), heap.size(),
                Megabytes(last.total), Megabytes(last.sqlite), growth * 100.0, kAllowedGrowth * 100.0);
    return growth <= kAllowedGrowth;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (auto exitCode = Parse(argc, argv, options)) return *exitCode;
    const bool ownDir = !options.dataDir;
    const std::filesystem::path dataDir = ownDir ? NewTempDir() : std::filesystem::path(*options.dataDir);
    if (dataDir.empty()) {
        std::cerr << "dollrun_soak: cannot create a temporary folder\n";
        return 1;
    }

    Doll::Autoplay::Settings settings;
    settings.runs = options.runs;
    std::vector<HeapSample> heap;
    int timedOut = 0;
    bool heapSteady = false;
    settings.report = [&](const Doll::RunReport& r) {
        heap.push_back(SampleHeap());
        // The bot counts a run that outlasts its time-out as lost and reports the time it waited.
        if (r.seconds > settings.runTimeout) ++timedOut;
        // Components that pile up from run to run point at objects nobody destroys.
        const std::size_t components = Platform::World::Current().componentCount();
        std::printf("run %zu %s heap %.2f MB (sqlite %.2f MB) components %zu\n", heap.size(), r.ToJson().c_str(),
                    Megabytes(heap.back().total), Megabytes(heap.back().sqlite), components);
        std::fflush(stdout);
        if (static_cast<int>(heap.size()) != options.runs) return;
        // Judged while the game still holds what it grew, so the profile shows the holders.
        heapSteady = HeapSteady(heap, static_cast<std::size_t>(options.baselineRun));
        if (!heapSteady) Doll::PrintLiveHeapProfile();
    };

    Doll::CommandLine cl;
    cl.headless = true;
    cl.dataDir = dataDir.string();
    cl.seed = options.seed;
    cl.logLevel = "warning";
    // A bot that stops starting runs would otherwise keep the loop going for ever.
    constexpr double kFrameRate = 60.0;
    cl.frames = static_cast<uint64_t>(options.runs * (settings.runTimeout + 60.0f) * kFrameRate);
    const int exitCode = Doll::RunGame(cl, settings);
    if (ownDir) std::filesystem::remove_all(dataDir);

    bool ok = exitCode == 0;
    if (exitCode != 0) std::printf("soak: the game exited with code %d\n", exitCode);
    if (static_cast<int>(heap.size()) < options.runs) {
        std::printf("soak: only %zu of %d runs completed\n", heap.size(), options.runs);
        ok = false;
    }
    // A run the bot could not finish is still a run played; it says nothing of memory, so it is only told.
    if (timedOut > 0) std::printf("soak: %d runs timed out (counted as lost)\n", timedOut);
    if (!heapSteady) ok = false;
    std::printf("soak: %s\n", ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}
