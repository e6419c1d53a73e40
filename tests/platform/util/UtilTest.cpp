/*
 * Exercises the logger, random numbers, JSON parsing, clock and data paths through their public
 * calls. The log filter, the wall offset and the environment are shared by the whole process, so a
 * test that changes one sets it back before it ends. Tests that need files write them into a
 * temporary directory of their own.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include <glm/geometric.hpp>

#include "platform/util/Clock.h"
#include "platform/util/Json.h"
#include "platform/util/Log.h"
#include "platform/util/Paths.h"
#include "platform/util/Random.h"
#include "tests/support/ProcessRunner.h"

using namespace Platform;

namespace {

TEST(UtilLog, FilterDropsLowerLevelsAndMarkupIsKept) {
    LogCapture capture;
    Log::SetFilter(LogLevel::Error);
    Log::Info("info");
    Log::Warning("warning");
    Log::Error("<color=cyan>error</color>");
    // The filter is reset before the ASSERT below, because a failed ASSERT leaves the test at once
    // and later tests would then run with Info and Warning dropped.
    Log::SetFilter(LogLevel::Info);
    ASSERT_EQ(capture.Messages().size(), 1u);
    EXPECT_EQ(capture.Messages()[0].second, "<color=cyan>error</color>");
}

TEST(UtilLog, FileReceivesMessages) {
    DollTest::TempDir dir;
    Log::OpenFile(dir.path() / "game.log");
    Log::Warning("written to the file");
    Log::CloseFile();
    EXPECT_NE(DollTest::ReadFile(dir.path() / "game.log").find("written to the file"), std::string::npos);
}

TEST(UtilRandom, IntegerRangeExcludesUpperBoundFloatRangeIncludesBoth) {
    Random::InitState(42);
    std::set<int> seen;
    // With four possible values, 2000 draws practically cannot miss one, and the fixed seed makes
    // the outcome repeatable. A 4 in the set would show that the upper bound is drawn too.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        ASSERT_LE(glm::length(Random::insideUnitCircle()), 1.0f + 1e-6f);
    }
}

TEST(UtilRandom, SameSeedSameSequence) {
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);
}

TEST(UtilJson, CommentsAreAllowedAndErrorsNameTheFile) {
    auto parsed = TryParseJson("{ // speed of a runner\n \"speed\": 5 /* m/s */ }");
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["speed"], 5);
    EXPECT_FALSE(TryParseJson("{ \"speed\": "));
    EXPECT_FALSE(TryParseJson(""));
    // The largest double is about 1.8e308, so this well-formed text must still come back as a
    // failure.
    EXPECT_FALSE(TryParseJson("{\"gold\": 1e400}"));

    DollTest::TempDir dir;
    // Cut short, and a number no double holds (the parser reports that as out of range, not as a syntax error).
    for (const char* text : {"[1, 2", "{\"gold\": 1e400}"}) {
        const auto bad = dir.path() / "broken.json";
        std::ofstream(bad) << text;
        try {
            LoadJsonFile(bad);
            ADD_FAILURE() << "no error for " << text;
        } catch (const JsonFileError& e) {
            EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << text;
        }
    }
    EXPECT_THROW(LoadJsonFile(dir.path() / "missing.json"), JsonFileError);
}

TEST(UtilClock, WallOffsetMovesWallTimeButNotTheMonotonicClock) {
    const auto wall = Clock::Now();
    const double mono = Clock::MonotonicSeconds();
    Clock::SetWallOffset(std::chrono::hours(-48));
    // The clock moves 48 hours back but is compared at 47, which leaves an hour of slack for time
    // passing between the two reads.
    EXPECT_LT(Clock::Now(), wall - std::chrono::hours(47));
    EXPECT_GE(Clock::MonotonicSeconds(), mono);
    Clock::SetWallOffset(std::chrono::seconds(0));
}

TEST(UtilPaths, DataDirFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer getenv returned. Afterwards
    // oldXdg serves only to tell "was unset" from "was set", so an unset variable stays unset.
    const std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(Paths::DataDir(), std::filesystem::path("/tmp/xdg-test/dollrun"));
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Paths::DataDir(), std::filesystem::path(std::getenv("HOME")) / ".local/share/dollrun");
    if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(Paths::AssetsDir()));
}

}  // namespace
