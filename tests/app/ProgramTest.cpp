/*
 * Runs the game program through ProcessRunner and judges it from outside: by its exit code, its
 * captured output and the files it leaves behind. Runs that get as far as playing are given a
 * TempDir as --data-dir, so one run's profile cannot leak into another, and the tests then read
 * the SQLite files or the log found there. The expected exit codes follow one scheme: 0 for a
 * normal end, 1 for a start that fails on a valid command line, 2 for a refused command line.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <thread>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Paths.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/SqliteQuery.h"

using DollTest::ProcessRunner;
using DollTest::ReadFile;
using DollTest::TempDir;

namespace {

// The level each run started, as analytics heard it.
std::vector<std::string> PlayedLevels(const std::filesystem::path& dataDir) {
    auto rows = DollTest::QuerySqlite(dataDir / "analytics.sqlite3",
                                      "SELECT params FROM analytics_events WHERE service = 'firebase' AND "
                                      "name = 'play_level' ORDER BY id");
    std::vector<std::string> levels;
    for (const auto& row : rows) {
        auto json = nlohmann::json::parse(row.at(0));
        // Only the first entry of the event's list counts: {"params":[{"value":"0"}]} yields "0".
        // The value has to be a JSON string; a number or a missing key makes get throw, which
        // fails the calling test.
        levels.push_back(json["params"][0]["value"].get<std::string>());
    }
    return levels;
}

TEST(AppProgram, HeadlessRunBootsIntoTheGameAndSavesTheProfileAtQuit) {
    TempDir data;
    auto r = ProcessRunner().Run({"--headless", "--frames", "30", "--data-dir", data.path().string(), "--log-level",
                                  "info"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(ReadFile(data.path() / "dollrun.log").find("Quit"), std::string::npos);
    EXPECT_EQ(PlayedLevels(data.path()), (std::vector<std::string>{"0"}));
    auto saved = DollTest::QuerySqlite(data.path() / "prefs.sqlite3",
                                       "SELECT value FROM prefs WHERE key IN ('level', 'gold') ORDER BY key");
    // Rows come sorted by key, so gold precedes level. A key that was not saved leaves fewer rows,
    // and the ASSERT stops the test before they are indexed.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0][0], "10");  // gold
    EXPECT_EQ(saved[1][0], "0");   // level
}

TEST(AppProgram, ProgressSavedByOneRunIsWhereTheNextRunStarts) {
    TempDir data;
    {
        Platform::PlayerPrefs::Open(data.path() / "prefs.sqlite3");
        Platform::PlayerPrefs::SetInt("level", 1);
        Platform::PlayerPrefs::SetInt("gold", 345);
        // The store is closed before the program starts, so the two processes do not hold the same
        // file open together.
        Platform::PlayerPrefs::Close();
    }
    auto r = ProcessRunner().Run({"--headless", "--frames", "30", "--data-dir", data.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A fresh directory starts at level "0", so "1" can only come from the stored profile.
    // Likewise 345 differs from the 10 gold of a new profile.
    EXPECT_EQ(PlayedLevels(data.path()), (std::vector<std::string>{"1"}));
    auto gold = DollTest::QuerySqlite(data.path() / "prefs.sqlite3", "SELECT value FROM prefs WHERE key = 'gold'");
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0][0], "345");
}

TEST(AppProgram, FaultyContentStopsStartUpNamingTheFileAndField) {
    struct Case {
        const char* file;
        const char* content;
        const char* message;
    };
    // The first content is valid JSON with an empty list, so the message must name the field. The
    // second is cut off in the middle of the array, so there only the file name is expected.
    const Case cases[] = {
        {"gold_reward.json", R"({"gold": []})", "gold_reward.json: field 'gold' must not be empty"},
        {"booster_data.json", "[1, 2", "booster_data.json"},
    };
    for (const Case& c : cases) {
        TempDir data;
        TempDir assets;
        // Each case gets its own full copy of the assets, so the one file overwritten next is the
        // only faulty one and the shared assets stay as they are.
        std::filesystem::copy(Platform::Paths::AssetsDir(), assets.path(), std::filesystem::copy_options::recursive);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program reads it.
        std::ofstream(assets.path() / "data" / c.file) << c.content;
        auto r = ProcessRunner()
                     .Env("DOLLRUN_ASSETS", assets.path().string())
                     .Run({"--headless", "--frames", "5", "--data-dir", data.path().string()});
        EXPECT_EQ(r.exitCode, 1) << c.file;
        EXPECT_NE(r.err.find("faulty game content"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST(AppProgram, BadCommandLineGivesAClearMessageAndExitCodeTwo) {
    // Besides unreadable values, an unknown option and an empty value, the rows hold pairs that
    // are refused only together: --headless and --offscreen are both accepted elsewhere on their
    // own.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "abc"},
        {"--frames", "-3"},
        {"--bogus"},
        {"--log-level", "loud"},
        {"--seed", "x"},
        {"--data-dir", ""},
        {"--headless", "--offscreen"},
        {"--skill", "novice"},
        {"--autoplay", "--skill", "clumsy"},
        {"--level", "-1"},
        {"--level", "two"},
        {"--preview", "1", "--headless"},
        {"--preview", "1", "--autoplay"},
        {"--preview", "1", "--level", "2"},
    };
    for (const auto& args : cases) {
        auto r = ProcessRunner().Run(args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("dollrun:"), std::string::npos) << r.err;
    }
}

TEST(AppProgram, StatsPrintThePhaseTimingsOfAHeadlessRunAtQuit) {
    TempDir data;
    auto r = ProcessRunner().Run({"--headless", "--frames", "20", "--stats", "--data-dir", data.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The frame count must match the --frames argument above. The timings differ from run to run,
    // so only the phase names are looked for.
    EXPECT_NE(r.out.find("frame phases over 20 frames"), std::string::npos) << r.out;
    for (const char* phase : {"input", "fixed steps", "update", "routines", "tweens", "late update", "render",
                              "end of frame"})
        EXPECT_NE(r.out.find(phase), std::string::npos) << phase;
}

// An option's value that is another option, or a number its type cannot hold, is refused in one readable line.
TEST(AppProgram, AValueThatIsAnOptionOrOutOfRangeIsRefusedReadably) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The large numbers sit one past a type's limit: 18446744073709551616 is 2^64, 4294967296 is
    // 2^32 and 2147483648 is 2^31. Zero is refused for --frames, whose range starts at 1, while
    // the range of --seed starts at 0.
    const Case cases[] = {
        {{"--data-dir", "--headless"}, "--data-dir: needs a value, but the next word is the option --headless"},
        {{"--data-dir", "--log-level", "info"}, "--data-dir: needs a value"},
        {{"--screenshot", "--at-frame", "5"}, "--screenshot: needs a value"},
        {{"--frames", "18446744073709551616"},
         "--frames: 18446744073709551616 is out of range: give a whole number "
         "from 1 to 18446744073709551615"},
        {{"--frames", "0"}, "--frames: 0 is not a whole number from 1 to 18446744073709551615"},
        {{"--frames", "1e3"}, "is not a whole number"},
        {{"--seed", "4294967296"}, "--seed: 4294967296 is out of range: give a whole number from 0 to 4294967295"},
        {{"--autoplay", "--levels", "2147483648"}, "--levels: 2147483648 is out of range"},
    };
    for (const Case& c : cases) {
        // Reads two words, so every row needs an option and at least one word after it.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const auto r = ProcessRunner().Run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_LT(r.err.size(), 200u) << "no number printed in full: " << r.err;
    }
}

TEST(AppProgram, HelpListsTheOptions) {
    // Help is an answer and not an error: it goes to standard output with exit code 0, where
    // refusals go to standard error with 2.
    auto r = ProcessRunner().Run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--data-dir", "--seed", "--log-level", "--stats"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(AppProgram, WithoutADisplayThePlayCommandSaysHowToRunInOneLine) {
    TempDir data;
    // Both variables are emptied, as either an X11 or a Wayland display would do for opening a
    // window.
    auto r = ProcessRunner()
                 .Env("DISPLAY", "")
                 .Env("WAYLAND_DISPLAY", "")
                 .Run({"--data-dir", data.path().string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--offscreen"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST(AppProgram, StopSignalQuitsCleanly) {
    for (int sig : {SIGTERM, SIGINT}) {
        TempDir data;
        ProcessRunner runner;
        // No --frames here, so the signal is what has to end the run. The wait below polls up to
        // 500 times at 10 ms, about five seconds.
        runner.Start({"--headless", "--data-dir", data.path().string(), "--log-level", "info"});
        // Wait until the game scene is up, so the signal lands in the frame loop.
        for (int i = 0; i < 500 && !std::filesystem::exists(data.path() / "analytics.sqlite3"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto r = runner.Finish(sig);
        // A process killed by the signal's default action would not exit with 0 or write "Quit" to
        // its log, so both together show an orderly shutdown.
        EXPECT_EQ(r.exitCode, 0) << "signal " << sig << ": " << r.err;
        EXPECT_NE(ReadFile(data.path() / "dollrun.log").find("Quit"), std::string::npos);
    }
}

}  // namespace
