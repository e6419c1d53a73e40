#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>

#include <thread>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/analytics/AnalyticsSink.h"
#include "platform/sdk/analytics/FirebaseAnalyticsSdk.h"
#include "tests/reliability/ReliabilitySupport.h"
#include "tests/support/FullDiskVfs.h"
#include "tests/support/ProcessRunner.h"

using namespace DollTest;

namespace {

std::string ValueOf(const std::map<std::string, std::string>& saved, const std::string& key) {
    const auto found = saved.find(key);
    return found == saved.end() ? "(missing)" : found->second;
}

void SaveProgress(const std::filesystem::path& dataDir, int level, int gold) {
    Platform::PlayerPrefs::Open(PrefsFile(dataDir));
    Platform::PlayerPrefs::SetInt("level", level);
    Platform::PlayerPrefs::SetInt("gold", gold);
    ASSERT_TRUE(Platform::PlayerPrefs::Close());
}

// Waits until the started game has opened its log, which it does once it holds the data folder (the folder must
// have no log before).
bool AwaitStarted(ProcessRunner& game, const std::filesystem::path& dataDir) {
    const auto deadline = std::chrono::steady_clock::now() + kGameTimeLimit;
    while (game.Running() && std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists(dataDir / "dollrun.log")) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// A second copy on the same data folder would save its own session over the first one's: it says the folder is
// in use and stops before touching anything, and the first copy's progress is saved as usual.
TEST(StorageFaults, ASecondCopyOnOneDataFolderSaysItIsInUseAndStops) {
    TempDir data;
    SaveProgress(data.path(), 3, 777);
    ProcessRunner first;
    first.Start({"--headless", "--data-dir", data.path().string(), "--log-level", "info"});
    ASSERT_TRUE(AwaitStarted(first, data.path()));

    const ProcessResult second =
        ProcessRunner().Run({"--headless", "--frames", "30", "--data-dir", data.path().string()});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(
        second.err.find("dollrun: the data folder " + data.path().string() + " is in use by another copy of the game"),
        std::string::npos)
        << second.err;

    const ProcessResult r = first.Finish(SIGTERM);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ValueOf(SavedPrefs(data.path()), "gold"), "777");
    EXPECT_EQ(ValueOf(SavedPrefs(data.path()), "level"), "3");

    // The lock went with the first copy: the folder is free for the next one.
    const ProcessResult third =
        ProcessRunner().Run({"--headless", "--frames", "10", "--data-dir", data.path().string()});
    EXPECT_EQ(third.exitCode, 0) << third.err;
}

// A disk so small that analytics fills it within a few levels: the player's progress still comes first. Every
// level's save succeeds (analytics gives its space back, through the store's own write path) and the last one
// is what the file holds.
TEST(StorageFaults, OnATinyDiskAnalyticsGivesWayAndEveryLevelIsSaved) {
    TempDir data;
    constexpr int kLevels = 300;
    constexpr int kEventsPerLevel = 110;  // what a level sends, about 17 KB on disk
    constexpr std::uint64_t kDiskBytes = 256 * 1024;
    {
        FullDiskVfs disk(data.path(), kDiskBytes);
        Platform::PlayerPrefs::Open(PrefsFile(data.path()));
        {
            Platform::AnalyticsSink sink(data.path() / "analytics.sqlite3");
            Platform::FirebaseAnalyticsSdk firebase(sink);
            for (int level = 0; level < kLevels; ++level) {
                for (int event = 0; event < kEventsPerLevel; ++event)
                    firebase.LogEvent("die", {{"level", std::to_string(level + 1)}, {"die_type", std::string("Saw")}});
                sink.EndFrame();
                Platform::PlayerPrefs::SetInt("level", level + 1);
                Platform::PlayerPrefs::SetInt("gold", (level + 1) * 100);
                EXPECT_TRUE(Platform::PlayerPrefs::Save()) << "level " << level;
            }
            EXPECT_FALSE(sink.Flush()) << "analytics stopped storing";
        }
        EXPECT_TRUE(Platform::PlayerPrefs::Close());
        EXPECT_GT(disk.Refusals(), 0) << "the disk never filled up, so this tested nothing";
        EXPECT_LE(disk.Used(), kDiskBytes);
    }
    const auto saved = SavedPrefs(data.path());
    EXPECT_EQ(ValueOf(saved, "level"), std::to_string(kLevels));
    EXPECT_EQ(ValueOf(saved, "gold"), std::to_string(kLevels * 100));
    EXPECT_EQ(PrefsIntegrity(data.path()), "ok");
}

// The player's file holds level 5 and 2,605 gold in a folder that cannot be written (a read-only mount, a full
// disk): the game still plays from the saved level, tells why nothing can be saved, exits with the code for
// unsaved progress and leaves the file as it was.
TEST(StorageFaults, AFolderThatCannotBeWrittenStillPlaysTheSavedLevelAndSaysNothingIsSaved) {
    TempDir data;
    SaveProgress(data.path(), 5, 2605);
    const std::string before = ReadFile(PrefsFile(data.path()));
    std::filesystem::permissions(PrefsFile(data.path()), std::filesystem::perms(0444));
    std::filesystem::permissions(data.path(), std::filesystem::perms(0555));
    const ProcessResult r = ProcessRunner().Unprivileged().Run(
        {"--headless", "--autoplay", "--levels", "1", "--seed", "3", "--data-dir", data.path().string()});
    std::filesystem::permissions(data.path(), std::filesystem::perms(0755));
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.out.find("{\"level\":5,"), std::string::npos) << "the saved level is played: " << r.out;
    EXPECT_NE(r.err.find("dollrun: the progress of this session could not be saved: the game's data folder cannot "
                         "be written"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(ReadFile(PrefsFile(data.path())), before);
    EXPECT_EQ(ValueOf(SavedPrefs(data.path()), "gold"), "2605");
}

// Another program holding the prefs file's write lock: runs go on (a save waits milliseconds, not the lock), and
// once the lock goes the progress is saved. Held to the end, the exit code says the progress was not saved.
TEST(StorageFaults, ALockedFileNeitherStopsThePlayNorLosesTheProgressOnceItIsFree) {
    for (const bool releaseMidway : {true, false}) {
        SCOPED_TRACE(releaseMidway ? "released after the first run" : "held to the end");
        TempDir data;
        SaveProgress(data.path(), 0, 10);
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(PrefsFile(data.path()).c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

        ProcessRunner game;
        game.Start({"--headless", "--autoplay", "--levels", "2", "--seed", "4", "--data-dir", data.path().string(),
                    "--log-level", "info"});
        if (releaseMidway) {
            const auto deadline = std::chrono::steady_clock::now() + kGameTimeLimit;
            while (game.Running() && game.OutSoFar().find("{\"level\":0,") == std::string::npos &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        const ProcessResult r = game.FinishWithin(kGameTimeLimit);
        sqlite3_close(other);
        EXPECT_FALSE(r.timedOut);
        EXPECT_NE(r.out.find("{\"level\":1,"), std::string::npos) << "both runs were played: " << r.out;
        const std::string log = ReadFile(data.path() / "dollrun.log");
        EXPECT_NE(log.find("database is locked"), std::string::npos) << log;
        if (releaseMidway) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(ValueOf(SavedPrefs(data.path()), "level"), "2");
        } else {
            EXPECT_EQ(r.exitCode, 3) << r.err;
            EXPECT_NE(r.err.find("another program is using the saved game"), std::string::npos) << r.err;
            EXPECT_EQ(ValueOf(SavedPrefs(data.path()), "level"), "0");
        }
    }
}

}  // namespace
