/*
 * Times setting 200 int keys in a PrefsStore and saving them to a file in a fresh temporary
 * directory. Key names are built before the timed loop.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/PrefsStore.h"

namespace {

constexpr int kChangedKeys = 200;

// One Save of 200 changed int keys into a real file (WAL, synchronous FULL), so the figure includes the fsync.
void BM_PrefsSave200ChangedKeys(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "dollrun-prefs-bench-XXXXXX").string();
    // Replaces the six X characters in place, so dir then names the created directory.
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("cannot make a temporary directory");
        return;
    }
    {
        auto store = Platform::PrefsStore::Open(std::filesystem::path(dir) / "prefs.sqlite3");
        std::vector<std::string> keys;
        for (int i = 0; i < kChangedKeys; ++i) keys.push_back("key_" + std::to_string(i));

        std::int32_t generation = 0;
        for (auto _ : state) {
            // A new value each pass keeps every key changed, leaving Save 200 to write.
            ++generation;
            for (const auto& key : keys) store->SetInt(key, generation);
            if (!store->Save()) state.SkipWithError("Save failed");
        }
        // Counts keys, not saves: 10 iterations give 2000 items.
        state.SetItemsProcessed(state.iterations() * kChangedKeys);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSave200ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
