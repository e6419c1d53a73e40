#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "core/utils/TimeUtils.h"
#include "model/data/ContentReader.h"
#include "model/data/DailyChallengeData.h"
#include "model/data/DailyRewardData.h"
#include "model/data/SkinCollection.h"
#include "model/profile/DayClock.h"
#include "model/profile/PlayerProfile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Clock.h"
#include "platform/util/Random.h"
#include "tests/support/ProcessRunner.h"

namespace DollTest {

template <class T>
T Asset(const char* file) {
    Platform::Json storage;
    return T::Read(Doll::ContentReader::Open(file, storage));
}

// The daily features over a store that survives restarts, with the shipped catalogue, week and challenge pool,
// and a device clock the test sets.
class DailyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::PlayerPrefs::Open(dir_.path() / "prefs.sqlite3");
        Platform::Random::InitState(5);
    }
    void TearDown() override {
        Platform::Clock::SetWallOffset(std::chrono::seconds(0));
        Platform::PlayerPrefs::Close();
    }
    // A new game start reading the store (which holds only what was saved); a fresh store starts at level 10,
    // where the week can offer skins.
    std::unique_ptr<Doll::PlayerProfile> Start() {
        Platform::PlayerPrefs::Close();
        Platform::PlayerPrefs::Open(dir_.path() / "prefs.sqlite3");
        Doll::ProfileContent content;
        content.skins = &skins_;
        content.dailyReward = &week_;
        content.dailyChallenge = &pool_;
        auto p = std::make_unique<Doll::PlayerProfile>(Doll::ProfileLimits{}, content);
        if (!Platform::PlayerPrefs::Value("level")) Platform::PlayerPrefs::SetInt("level", 10);
        p->LoadData();
        return p;
    }
    // Sets the device clock to `minute` minutes past midnight of day `day` (day 0 is a fixed day in 2027).
    static void SetClock(int day, int minute) {
        constexpr std::int64_t kDay0 = 4383 * Doll::DayClock::kDay;  // 1 January 2027, on the game's time base
        const std::int64_t want = kDay0 + day * Doll::DayClock::kDay + minute * 60;
        const std::int64_t offset = Platform::Clock::WallOffset().count();
        const std::int64_t real = Tamsort::Core::Runtime::TimeUtils::GetCurrentTimeInSecond() - offset;
        Platform::Clock::SetWallOffset(std::chrono::seconds(want - real));
    }

    TempDir dir_;
    Doll::SkinCollection skins_ = Asset<Doll::SkinCollection>("skins.json");
    Doll::DailyRewardData week_ = Asset<Doll::DailyRewardData>("daily_reward.json");
    Doll::DailyChallengeData pool_ = Asset<Doll::DailyChallengeData>("daily_challenge.json");
};

}  // namespace DollTest
