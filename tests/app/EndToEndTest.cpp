#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/course/CourseFile.h"
#include "game/flow/GameData.h"
#include "meta/boosters/BoosterReward.h"
#include "model/data/BoosterData.h"
#include "model/data/PreferenceKeys.h"
#include "model/profile/PlayerProfile.h"
#include "model/profile/PrefsListExtension.h"
#include "model/profile/ProfileKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/tracking/TrackingConstants.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/SqliteQuery.h"

using DollTest::ProcessRunner;
using DollTest::TempDir;
using Keys = Doll::PreferenceKeys;
using nlohmann::json;

namespace {

struct RunLine {
    int level = 0;
    bool win = false;
    int rank = 0;
    int gold = 0;
};

// The real binary, headless, the bot playing `runs` runs on `dir`; one parsed report line per run.
std::vector<RunLine> PlayWithBot(const TempDir& dir, int runs, int seed) {
    const auto r = ProcessRunner().Run({"--headless", "--autoplay", "--levels", std::to_string(runs), "--seed",
                                        std::to_string(seed), "--data-dir", dir.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<RunLine> played;
    std::istringstream out(r.out);
    for (std::string line; std::getline(out, line);) {
        if (line.empty()) continue;
        const json j = json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (j.is_discarded()) {
            ADD_FAILURE() << "not a report line: " << line;
            continue;
        }
        played.push_back({j["level"].get<int>(), j["win"].get<bool>(), j["rank"].get<int>(), j["gold"].get<int>()});
    }
    EXPECT_EQ(played.size(), static_cast<size_t>(runs)) << r.out;
    return played;
}

// A second start of the game on the same directory, a second of frames and a clean quit.
void StartAgain(const TempDir& dir, int seed) {
    const auto r = ProcessRunner().Run(
        {"--headless", "--frames", "60", "--seed", std::to_string(seed), "--data-dir", dir.path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
}

// Every saved key and its value, read from prefs.sqlite3 over a connection of the test's own.
std::map<std::string, std::string> SavedPrefs(const TempDir& dir) {
    std::map<std::string, std::string> prefs;
    for (const auto& row : DollTest::QuerySqlite(dir.path() / "prefs.sqlite3", "SELECT key, value FROM prefs"))
        prefs[row.at(0)] = row.at(1);
    return prefs;
}

int SavedInt(const std::map<std::string, std::string>& prefs, const char* key) {
    const auto found = prefs.find(key);
    return found == prefs.end() ? -1 : std::stoi(found->second);
}

// A saved list of ints ("1,2,3"); empty when missing.
std::vector<int> SavedList(const std::map<std::string, std::string>& prefs, const char* key) {
    const auto found = prefs.find(key);
    return found == prefs.end() ? std::vector<int>{}
                                : Doll::PrefsListExtension::FromText(found->second).value_or(std::vector<int>{});
}

// The gold the daily features paid, as their saved state tells it (one week, the board from 0 stars): the days
// of the week claimed that pay gold, the day's challenges claimed, and a board step per `starUp` stars.
int DailyGoldPaid(const std::map<std::string, std::string>& prefs) {
    const Doll::GameData& data = Doll::GameData::Shared();
    int gold = 0;
    const int claimDay = SavedInt(prefs, Keys::DAILY_REWARD_CLAIM_DAY);
    const int claimedToday = SavedInt(prefs, Keys::DAILY_REWARD_DAY_CLAIMED) == 1 ? 1 : 0;
    const std::vector<int> types = SavedList(prefs, Keys::Lst_Claimed_Type),
                           nums = SavedList(prefs, Keys::Lst_Claimed_Num);
    for (int d = 0; d < claimDay + claimedToday && d < static_cast<int>(types.size()); ++d) {
        const auto type = static_cast<Doll::RewardItemType>(types[static_cast<size_t>(d)]);
        if (type == Doll::RewardItemType::Gold || type == Doll::RewardItemType::GoldReplace)
            gold += nums[static_cast<size_t>(d)];
    }
    const std::vector<int> challenges = SavedList(prefs, Keys::Lst_Challenge_Type),
                           claimed = SavedList(prefs, Keys::Lst_Challenge_Claimed);
    for (size_t i = 0; i < challenges.size() && i < claimed.size(); ++i)
        if (claimed[i] == 1)
            gold += data.dailyChallengeData.GetDataChallenge(static_cast<Doll::ChallengeItemType>(challenges[i])).gold;
    const int stars = std::max(0, SavedInt(prefs, Keys::Lb_Star));
    gold += stars / data.leaderBoardData.starUp * data.leaderBoardData.goldRwd;
    return gold;
}

using Course = std::vector<std::pair<int, int>>;  // (module type, index in its list), in course order

// The stored course under its per-index keys; empty when the store holds none.
Course SavedCourse(const std::map<std::string, std::string>& prefs) {
    Course course;
    if (!prefs.contains(Keys::level_random)) return course;
    for (int i = 0; prefs.contains(Doll::IndexedKey(Keys::module_random, i)); ++i)
        course.emplace_back(SavedInt(prefs, Doll::IndexedKey(Keys::module_random, i).c_str()),
                            SavedInt(prefs, Doll::IndexedKey(Keys::module_index, i).c_str()));
    return course;
}

struct Event {
    std::string name;
    std::map<std::string, json, std::less<>> params;
};

// The value of the event's parameter; null when it has none.
json Param(const Event& e, std::string_view name) {
    const auto found = e.params.find(name);
    return found == e.params.end() ? json() : found->second;
}

// The analytics events as the Firebase stand-in stored them, in order.
std::vector<Event> TrackedEvents(const TempDir& dir) {
    std::vector<Event> events;
    for (const auto& row : DollTest::QuerySqlite(dir.path() / "analytics.sqlite3",
                                                 "SELECT name, params FROM analytics_events WHERE service = "
                                                 "'firebase' ORDER BY id")) {
        Event e{row.at(0), {}};
        const json stored = json::parse(row.at(1));
        for (const json& p : stored["params"]) e.params[p["name"].get<std::string>()] = p["value"];
        events.push_back(std::move(e));
    }
    return events;
}

// The events of each level load: a load tracks play_level, and everything up to the next load belongs to the
// run played on it (a revive goes on in the same run, a retry loads the level again).
std::vector<std::vector<Event>> EventsByLoad(const std::vector<Event>& events) {
    std::vector<std::vector<Event>> loads;
    for (const Event& e : events) {
        if (e.name == Tamsort::Tracking::TrackingEvent::play_level) loads.emplace_back();
        if (!loads.empty()) loads.back().push_back(e);
    }
    return loads;
}

// How many of the events are `name` with `param` equal to `value`.
int Count(const std::vector<Event>& events, std::string_view name, std::string_view param, const json& value) {
    int n = 0;
    for (const Event& e : events)
        if (e.name == name && Param(e, param) == value) ++n;
    return n;
}

// A fresh profile, the first levels played by the bot; then the saved state read back, and a second start.
TEST(EndToEnd, WhatTheBotsRunsPrintedIsWhatIsSavedAndWhereTheNextStartComesUp) {
    using Tamsort::Tracking::TrackerNames;
    using Tamsort::Tracking::TrackingEvent;
    using Tamsort::Tracking::TrackingParameter;
    TempDir dir;
    // The lucky roll's coin steps pay gold between runs, which no run's line counts: off for this reckoning.
    std::ofstream(dir.path() / "remote_config.json") << R"({"isLuckyRollView": false})";
    const std::vector<RunLine> runs = PlayWithBot(dir, 4, 5);
    ASSERT_EQ(runs.size(), 4u);

    int level = 0;
    for (const RunLine& run : runs) {
        EXPECT_EQ(run.level, level);
        if (run.win) ++level;  // a win moves on, a loss plays the level again
    }
    const auto saved = SavedPrefs(dir);
    EXPECT_EQ(SavedInt(saved, Keys::Level), level);

    // Every level load is a run of the report, in order; after a last win the next level may have loaded.
    const auto loads = EventsByLoad(TrackedEvents(dir));
    ASSERT_GE(loads.size(), runs.size());
    ASSERT_LE(loads.size(), runs.size() + (runs.back().win ? 1 : 0));
    if (loads.size() > runs.size()) {
        EXPECT_EQ(Param(loads.back().front(), TrackingParameter::level), std::to_string(level));
    }

    // Gold: what a new profile starts with, plus what each run's line says it paid (a win's gold, tripled when
    // its end screen's x3 video was watched to the end), plus the free-gold booster's 1000 each time one was
    // won by video during a race, which no line counts, plus what the daily features paid. Nothing else in these
    // levels pays gold.
    int gold = Doll::PlayerProfile().gold + DailyGoldPaid(saved);
    for (size_t i = 0; i < runs.size(); ++i) {
        const RunLine& run = runs[i];
        const std::vector<Event>& events = loads[i];
        SCOPED_TRACE("run " + std::to_string(i) + " on level " + std::to_string(run.level));
        // Analytics counts levels from 0 at the load and from 1 at the goal.
        EXPECT_EQ(Param(events.front(), TrackingParameter::level), std::to_string(run.level));
        const int tripled = Count(events, TrackingEvent::reward_complete, TrackingParameter::ad_place,
                                  std::string(TrackingParameter::end_x3));
        EXPECT_LE(tripled, run.win ? 1 : 0);
        if (tripled) {
            EXPECT_EQ(run.gold % 3, 0) << run.gold;
        }
        if (!run.win) {
            EXPECT_EQ(run.gold, 0);
            EXPECT_GE(Count(events, TrackerNames::fail_level, TrackingParameter::level, std::to_string(run.level)), 1);
        }
        gold += run.gold;
        gold += Doll::kFreeGold * Count(events, TrackingEvent::booster_use, TrackingParameter::booster,
                                           Doll::BoosterName(Doll::BoosterType::FreeGold));
        int finished = 0;
        for (const Event& e : events) {
            if (e.name != TrackingEvent::finish_level) continue;
            ++finished;
            if (e.params.contains(TrackingParameter::rank)) {  // the goal line: 1-based, with the rank
                EXPECT_EQ(Param(e, TrackingParameter::level), std::to_string(run.level + 1));
                EXPECT_EQ(Param(e, TrackingParameter::rank), std::to_string(run.rank));
            } else {  // the end screen: 0-based, with the play time
                EXPECT_EQ(Param(e, TrackingParameter::level), std::to_string(run.level));
                EXPECT_TRUE(e.params.contains(TrackerNames::play_time));
            }
        }
        EXPECT_EQ(finished, run.win ? 2 : 0);
    }
    EXPECT_EQ(SavedInt(saved, Keys::gold), gold);

    // A second process on the same directory comes up on the saved level and keeps what was saved.
    StartAgain(dir, 77);
    const auto again = EventsByLoad(TrackedEvents(dir));
    ASSERT_EQ(again.size(), loads.size() + 1);
    EXPECT_EQ(Param(again.back().front(), TrackingParameter::level), std::to_string(level));
    const auto reread = SavedPrefs(dir);
    EXPECT_EQ(SavedInt(reread, Keys::Level), level);
    EXPECT_EQ(SavedInt(reread, Keys::gold), gold);
}

// Past the designed levels the course is generated; the stored one is what the next start builds again.
TEST(EndToEnd, AGeneratedCourseStoredByOneProcessIsTheCourseTheNextStartBuilds) {
    const auto& levels = Doll::GameData::Shared().dataCollection.GetLevelDatabase(0);
    const Doll::CourseFile* base = Doll::CourseLibrary::Shared().Find(levels.levelBase);
    ASSERT_TRUE(base && base->level);
    const int firstGenerated = static_cast<int>(levels.levels.size());
    TempDir dir;
    Platform::PlayerPrefs::Open(dir.path() / "prefs.sqlite3");
    Platform::PlayerPrefs::SetInt(Keys::Level, firstGenerated);
    Platform::PlayerPrefs::Close();

    const std::vector<RunLine> runs = PlayWithBot(dir, 2, 5);
    ASSERT_EQ(runs.size(), 2u);
    const auto saved = SavedPrefs(dir);
    const int level = SavedInt(saved, Keys::Level);
    EXPECT_EQ(level, firstGenerated + (runs[0].win ? 1 : 0) + (runs[1].win ? 1 : 0));
    // Every build stores the modules it laid out, so the course saved after a start (with another seed, whose
    // fresh draw would be another course) is the course that start built.
    Course course = SavedCourse(saved);
    for (int seed : {991, 4242}) {
        SCOPED_TRACE("start with seed " + std::to_string(seed));
        StartAgain(dir, seed);
        const auto loads = EventsByLoad(TrackedEvents(dir));
        ASSERT_FALSE(loads.empty());
        EXPECT_EQ(Param(loads.back().front(), Tamsort::Tracking::TrackingParameter::level),
                  std::to_string(level));
        const auto reread = SavedPrefs(dir);
        EXPECT_EQ(SavedInt(reread, Keys::Level), level);
        const Course built = SavedCourse(reread);
        // A last win may have quit before its next level was built: then the first start draws the course.
        if (!course.empty()) {
            EXPECT_EQ(built, course);
        }
        course = built;
        int hard = 0;
        for (const auto& [type, index] : built) hard += type != 0 ? 1 : 0;
        EXPECT_EQ(static_cast<int>(built.size()), base->level->easyModulesNum + base->level->hardModulesNum);
        EXPECT_EQ(hard, base->level->hardModulesNum);
    }
}

}  // namespace
