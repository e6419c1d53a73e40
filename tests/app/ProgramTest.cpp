#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <thread>

#include "tests/support/ProcessRunner.h"

using DollTest::ProcessRunner;
using DollTest::ReadFile;
using DollTest::TempDir;

namespace {

TEST(AppProgram, HeadlessRunLoadsTheStartupSceneThenTheGameSceneAndQuitsCleanly) {
    TempDir data;
    auto r = ProcessRunner().Run({"--headless", "--frames", "10", "--data-dir", data.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string log = ReadFile(data.path() / "dollrun.log");
    EXPECT_NE(log.find("Game scene loaded"), std::string::npos) << log;
    EXPECT_NE(log.find("Quit"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(data.path() / "prefs.sqlite3"));
}

TEST(AppProgram, BadCommandLineGivesAClearMessageAndExitCodeTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "abc"}, {"--frames", "-3"}, {"--bogus"}, {"--log-level", "loud"},
        {"--seed", "x"},     {"--data-dir", ""}, {"--headless", "--offscreen"},
    };
    for (const auto& args : cases) {
        auto r = ProcessRunner().Run(args);
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("dollrun:"), std::string::npos) << r.err;
    }
}

TEST(AppProgram, HelpListsTheOptions) {
    auto r = ProcessRunner().Run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--data-dir", "--seed", "--log-level"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(AppProgram, WithoutADisplayThePlayCommandSaysHowToRunInOneLine) {
    TempDir data;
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
        runner.Start({"--headless", "--data-dir", data.path().string()});
        // Wait until the game scene is up, so the signal lands in the frame loop.
        for (int i = 0; i < 500; ++i) {
            if (ReadFile(data.path() / "dollrun.log").find("Game scene loaded") != std::string::npos) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        auto r = runner.Finish(sig);
        EXPECT_EQ(r.exitCode, 0) << "signal " << sig << ": " << r.err;
        EXPECT_NE(ReadFile(data.path() / "dollrun.log").find("Quit"), std::string::npos);
    }
}

}  // namespace
