#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "platform/prefs/PrefsStore.h"
#include "platform/util/Log.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

using namespace Platform;
using namespace DollTest::Prefs;

namespace {

constexpr int kKeysPerKind = 8;
constexpr int kKills = 30;

std::string IntKey(int i) { return "int_" + std::to_string(i); }
std::string FloatKey(int i) { return "float_" + std::to_string(i); }
std::string StringKey(int i) { return "string_" + std::to_string(i); }

// The child: saves generation after generation, every key of every kind holding the same one, and reports each
// generation whose Save returned. It runs no test machinery and never returns.
[[noreturn]] void WriteGenerations(const std::filesystem::path& file, int reportFd) {
    try {
        auto store = PrefsStore::Open(file);
        for (std::int32_t generation = store->GetInt(IntKey(0)) + 1;; ++generation) {
            for (int i = 0; i < kKeysPerKind; ++i) {
                store->SetInt(IntKey(i), generation);
                store->SetFloat(FloatKey(i), static_cast<float>(generation));
                store->SetString(StringKey(i), std::to_string(generation));
            }
            if (!store->Save()) _exit(2);
            if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(3);
        }
    } catch (...) {
        _exit(4);
    }
}

// The generation the reopened store holds, or nothing when it holds no key; fails the test when the keys
// disagree, which would mean a Save was applied halfway.
std::optional<std::int32_t> StoredGeneration(const PrefsStore& store) {
    if (!store.HasKey(IntKey(0))) {
        for (int i = 0; i < kKeysPerKind; ++i) {
            EXPECT_FALSE(store.HasKey(IntKey(i)) || store.HasKey(FloatKey(i)) || store.HasKey(StringKey(i)));
        }
        return std::nullopt;
    }
    const std::int32_t generation = store.GetInt(IntKey(0));
    for (int i = 0; i < kKeysPerKind; ++i) {
        EXPECT_EQ(store.GetInt(IntKey(i), -1), generation) << IntKey(i);
        EXPECT_EQ(store.GetFloat(FloatKey(i), -1.0f), static_cast<float>(generation)) << FloatKey(i);
        EXPECT_EQ(store.GetString(StringKey(i)), std::to_string(generation)) << StringKey(i);
    }
    return generation;
}

TEST(PrefsStoreCrash, KilledWritersLeaveTheOldOrTheNewGeneration) {
    PrefsTestDir dir;
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> pauseMicros(0, 20000);
    std::int32_t persisted = 0;  // 0: nothing saved yet

    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            WriteGenerations(dir.File(), report[1]);
        }
        close(report[1]);
        usleep(static_cast<useconds_t>(pauseMicros(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself with status " << status;

        // Every generation reported had its Save return, so it must have survived.
        std::int32_t lastSaved = persisted;
        for (std::int32_t generation; read(report[0], &generation, sizeof generation) == sizeof generation;)
            lastSaved = generation;
        close(report[0]);

        EXPECT_EQ(QueryText(dir.File(), "PRAGMA integrity_check"), "ok");
        LogCapture log;
        const std::optional<std::int32_t> stored = StoredGeneration(*PrefsStore::Open(dir.File()));
        EXPECT_TRUE(log.Messages().empty()) << log.Messages().front().second;
        if (!stored) {
            EXPECT_EQ(lastSaved, 0) << "a returned Save was lost";
            continue;
        }
        // The Save under way when the kill came may have landed or not; nothing else is possible.
        EXPECT_TRUE(*stored == lastSaved || *stored == lastSaved + 1)
            << "stored " << *stored << ", last returned Save " << lastSaved;
        EXPECT_GE(*stored, persisted);
        persisted = *stored;
    }
    EXPECT_TRUE(dir.AsideFiles().empty());
}

}  // namespace
