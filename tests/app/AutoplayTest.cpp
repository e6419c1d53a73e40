/*
 * Checks autoplay at two levels: the report formatter and the command line parser are called
 * directly, while the other tests start the real program as a child process on a temporary data
 * directory. Those tests assert the exit code and the number of output lines before they parse or
 * index anything, then compare the JSON report with what the run left in the directory, its prefs
 * database or its log. The seeds are fixed on the command line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/SqliteQuery.h"

using DollTest::ProcessRunner;
using DollTest::TempDir;

namespace {

// Blank lines are dropped and a last line without a newline still counts, so "a\n\nb" gives two
// entries and the size can be compared with the number of runs.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST(AutoplayReport, TheLineHasExactlyTheFieldsInOrder) {
    Doll::RunReport r;
    r.level = 3;
    r.win = true;
    r.rank = 2;
    r.gold = 150;
    r.seconds = 21.456f;
    // The whole string is compared, so a renamed, moved or added field fails. 21.456 comes out
    // rounded to two decimals, and a cause that was not set prints as None.
    EXPECT_EQ(r.ToJson(), R"({"level":3,"win":true,"rank":2,"gold":150,"cause":"None","seconds":21.46})");
    r.win = false;
    r.rank = 0;
    r.gold = 0;
    r.cause = "ByFallOut";
    EXPECT_EQ(r.ToJson(), R"({"level":3,"win":false,"rank":0,"gold":0,"cause":"ByFallOut","seconds":21.46})");
}

TEST(AutoplayCommandLine, LevelsNeedsAutoplayAndAPositiveCount) {
    Doll::CommandLine cl;
    const char* ok[] = {"dollrun", "--autoplay", "--levels", "3"};
    // An accepted command line gives an empty optional, a refused one the value 2. The count
    // passed in includes the program name.
    EXPECT_FALSE(Doll::ParseCommandLine(4, ok, cl).has_value());
    EXPECT_TRUE(cl.autoplay);
    EXPECT_EQ(cl.levels, 3);
    Doll::CommandLine bad;
    const char* alone[] = {"dollrun", "--levels", "3"};
    EXPECT_EQ(Doll::ParseCommandLine(3, alone, bad), 2);
    const char* zero[] = {"dollrun", "--autoplay", "--levels", "0"};
    EXPECT_EQ(Doll::ParseCommandLine(4, zero, bad), 2);
}

// The real binary, headless: two runs, one line each on stdout, then a clean quit.
TEST(AutoplayProgram, PlaysTheRunsItIsAskedForAndPrintsOneLinePerRun) {
    TempDir data;
    auto r = ProcessRunner().Run({"--headless", "--autoplay", "--levels", "2", "--seed", "11", "--data-dir",
                                  data.path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    // regex_match has to cover the whole line, so any text before or after the object fails, as do
    // a negative rank or seconds without exactly two decimals.
    const std::regex shape(
        R"(\{"level":\d+,"win":(true|false),"rank":\d+,"gold":\d+,"cause":"[A-Za-z]+","seconds":\d+\.\d\d\})");
    // A fresh directory starts at level 0: a win first gives levels 0 and 1, a loss first gives 0
    // and 0.
    int expectedLevel = 0;
    for (const std::string& line : lines) {
        EXPECT_TRUE(std::regex_match(line, shape)) << line;
        const auto json = nlohmann::json::parse(line);
        EXPECT_EQ(json["level"].get<int>(), expectedLevel) << line;
        EXPECT_GT(json["seconds"].get<double>(), 1.0) << line;
        const bool win = json["win"].get<bool>();
        if (win) {
            EXPECT_GE(json["rank"].get<int>(), 1);
            EXPECT_GT(json["gold"].get<int>(), 0);
            EXPECT_EQ(json["cause"].get<std::string>(), "None");
            ++expectedLevel;  // a win goes on to the next level, a loss retries this one
        } else {
            EXPECT_EQ(json["rank"].get<int>(), 0);
            EXPECT_EQ(json["gold"].get<int>(), 0);
        }
    }
}

// --level plays the level asked for, and on from it after a win, but the saved level stays where it was.
TEST(AutoplayProgram, StartsAtTheLevelAskedForAndLeavesTheSavedLevelAsItWas) {
    // Both skills share this directory, so a level wrongly saved by the first run would still be
    // there for the second.
    TempDir data;
    for (const char* skill : {"expert", "novice"}) {
        SCOPED_TRACE(skill);
        auto r = ProcessRunner().Run({"--headless", "--autoplay", "--skill", skill, "--level", "3", "--levels", "1",
                                      "--seed", "4", "--data-dir", data.path().string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 1u) << r.out;
        // With a single run the level is 3 whether the bot wins or loses.
        EXPECT_EQ(nlohmann::json::parse(lines[0])["level"].get<int>(), 3) << lines[0];
        const auto saved =
            DollTest::QuerySqlite(data.path() / "prefs.sqlite3", "SELECT value FROM prefs WHERE key = 'level'");
        // The row must exist: a key that was never stored fails here instead of being indexed
        // below.
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0][0], "0");
    }
}

// The real binary, headless, on the first designed levels: each is won, and every screen was answered by a tap
// (a button pressed directly instead is logged as a warning).
TEST(AutoplayProgram, WinsTheFirstDesignedLevelsAnsweringTheScreensByTaps) {
    TempDir data;
    auto r = ProcessRunner().Run({"--headless", "--autoplay", "--levels", "4", "--seed", "3", "--log-level",
                                  "warning", "--data-dir", data.path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u) << r.out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto json = nlohmann::json::parse(lines[i]);
        // The index equals the level only while every run is won; one loss would repeat a level
        // and shift the lines after it.
        EXPECT_EQ(json["level"].get<int>(), static_cast<int>(i)) << lines[i];
        EXPECT_TRUE(json["win"].get<bool>()) << lines[i];
    }
    std::ifstream log(data.path() / "dollrun.log");
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    // A log that could not be opened reads as an empty string, in which the search below would
    // find nothing and pass.
    EXPECT_FALSE(logged.empty());
    EXPECT_EQ(logged.find("Autoplay:"), std::string::npos) << logged;
}

}  // namespace
