#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/prefs/PlayerPrefs.h"
#include "tests/reliability/ReliabilitySupport.h"
#include "tests/support/ProcessRunner.h"

using namespace DollTest;

namespace {

// The parts of a game's life a kill lands in: booting (opening the store, loading the scene), a run being
// played, and just after a run has ended (the saves of the run's end and of the next level).
enum class Moment { StartUp, MidRun, AfterRunEnd };

const char* ToString(Moment m) {
    switch (m) {
        case Moment::StartUp: return "start-up";
        case Moment::MidRun: return "mid-run";
        case Moment::AfterRunEnd: return "after a run's end";
    }
    return "?";
}

// The bot's report lines printed so far.
std::vector<nlohmann::json> Reports(const std::string& out) {
    std::vector<nlohmann::json> reports;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        auto json = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (json.is_object() && json.contains("level")) reports.push_back(std::move(json));
    }
    return reports;
}

int SavedInt(const std::map<std::string, std::string>& saved, const std::string& key, int fallback) {
    const auto found = saved.find(key);
    return found == saved.end() ? fallback : std::stoi(found->second);
}

// DOLLRUN_CRASH_KILLS when set (the test command deals fewer to keep its run short), else the full count.
int KillCount() {
    constexpr int kFullCount = 100;
    const char* set = std::getenv("DOLLRUN_CRASH_KILLS");
    return set ? std::stoi(set) : kFullCount;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Waits until the game has reported a run (true), or has ended or hung without one (false).
bool AwaitReport(ProcessRunner& game) {
    const auto deadline = std::chrono::steady_clock::now() + kGameTimeLimit;
    while (game.Running() && std::chrono::steady_clock::now() < deadline) {
        if (!Reports(game.OutSoFar()).empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// The game, with the bot playing on, is killed outright again and again over one data directory. Whatever the
// moment, the store must stay a sound database, the next start must come up and play on from what was saved,
// and saved progress must never go back. Nothing the bot does spends gold, so gold may only grow.
TEST(CrashSafety, KillsAtAnyMomentNeverCostSavedProgress) {
    const int kills = KillCount();
    constexpr int kSavedGold = 777;
    const std::string kName = "Mina";
    TempDir data;
    {
        Platform::PlayerPrefs::Open(PrefsFile(data.path()));
        Platform::PlayerPrefs::SetInt("gold", kSavedGold);
        Platform::PlayerPrefs::SetString("p_name", kName);
        Platform::PlayerPrefs::SetInt("is_set_new_name", 1);  // named already, so no rename screen offers the default
        Platform::PlayerPrefs::Close();
    }

    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> pickMoment(0, 2);
    int gold = kSavedGold;
    int level = 0;
    int afterRunEnds = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const auto moment = static_cast<Moment>(pickMoment(random));
        const std::string where = "kill " + std::to_string(kill) + " (" + ToString(moment) + ")";
        ProcessRunner game;
        game.Start({"--headless", "--autoplay", "--seed", std::to_string(kill), "--data-dir", data.path().string(),
                    "--log-level", "info"});
        switch (moment) {
            case Moment::StartUp: Sleep(std::uniform_real_distribution<double>(0.05, 0.4)(random)); break;
            case Moment::MidRun: Sleep(std::uniform_real_distribution<double>(0.4, 3.0)(random)); break;
            case Moment::AfterRunEnd:
                if (AwaitReport(game)) ++afterRunEnds;
                Sleep(std::uniform_real_distribution<double>(0.0, 0.3)(random));
                break;
        }
        // Without --levels the bot plays on: a game that ended by itself failed to start or to play.
        const bool wasRunning = game.Running();
        const ProcessResult r = game.Finish(SIGKILL);
        ASSERT_TRUE(wasRunning) << where << ": the game ended by itself, exit code " << r.exitCode << ", signal "
                                << r.signal << "\n" << r.err;

        ASSERT_EQ(PrefsIntegrity(data.path()), "ok") << where;
        ASSERT_TRUE(AsideFiles(data.path()).empty()) << where << ": the store was found damaged and moved aside";
        const auto saved = SavedPrefs(data.path());
        const int savedGold = SavedInt(saved, "gold", -1);
        const int savedLevel = SavedInt(saved, "level", 0);
        EXPECT_GE(savedGold, gold) << where;
        EXPECT_GE(savedLevel, level) << where;
        EXPECT_EQ(saved.count("p_name") ? saved.at("p_name") : "", kName) << where;
        // The first run after a start is played at the level saved before it.
        const auto reports = Reports(r.out);
        if (!reports.empty()) {
            EXPECT_EQ(reports.front()["level"].get<int>(), level) << where << ": " << r.out;
        }
        gold = std::max(gold, savedGold);
        level = std::max(level, savedLevel);
    }
    EXPECT_GT(afterRunEnds, 0);
    EXPECT_GT(level, 0) << "no kill came after a won run was saved";

    // After all of it a clean start plays the next run from the saved level and quits normally.
    ProcessRunner game;
    game.Start({"--headless", "--autoplay", "--levels", "1", "--seed", "1", "--data-dir", data.path().string()});
    const ProcessResult r = game.FinishWithin(kGameTimeLimit);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto reports = Reports(r.out);
    ASSERT_EQ(reports.size(), 1u) << r.out;
    EXPECT_EQ(reports[0]["level"].get<int>(), level);
    EXPECT_EQ(ReadFile(data.path() / "dollrun.log").find("Preferences:"), std::string::npos)
        << "the store reported a problem";
}

}  // namespace
