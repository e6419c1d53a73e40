/*
 * Runs the daily reward, daily challenge, leader board, lucky spin and lucky roll state through
 * whole game starts, using a preference file and the shipped skin and reward data. Start reopens
 * the store and loads a new PlayerProfile, so what a test sees after it was saved, is a default or
 * is drawn anew. Tests change a profile, call SaveData and Start again, or write raw keys first to
 * see how damaged state is replaced. The random generator and the clock offset are shared by the
 * process: SetUp seeds the one and TearDown resets the other.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "model/data/ContentReader.h"
#include "model/data/DailyRewardData.h"
#include "model/data/PreferenceKeys.h"
#include "model/data/SkinCollection.h"
#include "model/profile/PlayerProfile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Clock.h"
#include "platform/util/Random.h"
#include "tests/support/ProcessRunner.h"

using namespace Doll;
using Platform::PlayerPrefs;
using Keys = PreferenceKeys;

namespace {

template <class T>
T Asset(const char* file) {
    // The Json lives only for this call, so what T::Read returns must not point into it.
    Platform::Json storage;
    return T::Read(ContentReader::Open(file, storage));
}

// The meta features' saved state over a store that survives restarts, with the shipped catalogue and week.
class MetaProfiles : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Open(dir_.path() / "prefs.sqlite3");
        // A fixed seed makes the drawn week and roll targets repeatable.
        Platform::Random::InitState(11);
    }
    void TearDown() override {
        // The offset is static and would otherwise carry over into the next test run in this
        // process.
        Platform::Clock::SetWallOffset(std::chrono::seconds(0));
        PlayerPrefs::Close();
    }
    // A new game start reading the store.
    std::unique_ptr<PlayerProfile> Start() {
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir_.path() / "prefs.sqlite3");
        ProfileContent content;
        // The profile is given pointers to the fixture's own data, so it must not outlive the
        // fixture.
        content.skins = &skins_;
        content.dailyReward = &week_;
        content.rankStart = 250;
        auto p = std::make_unique<PlayerProfile>(ProfileLimits{}, content);
        p->LoadData();
        return p;
    }
    // Sets the distance from the real time instead of adding to it: after -6, a value of 1 is
    // tomorrow again, not five days ago.
    static void SetClockDays(int days) { Platform::Clock::SetWallOffset(std::chrono::hours(24 * days)); }

    DollTest::TempDir dir_;
    SkinCollection skins_ = Asset<SkinCollection>("skins.json");
    DailyRewardData week_ = Asset<DailyRewardData>("daily_reward.json");
};

TEST_F(MetaProfiles, AFreshInstallStartsEveryFeatureFromItsDefaults) {
    auto p = Start();
    EXPECT_TRUE(p->CheckNextDay()) << "nothing stored: the first day";
    const DailyRewardProfile& daily = p->DailyRewardProfile;
    EXPECT_EQ(daily.ClaimDayReward, 0);
    EXPECT_FALSE(daily.DayClaimed);
    ASSERT_EQ(daily.lstItemClaimedType.size(), 7u) << "the week is drawn";
    EXPECT_EQ(daily.lstItemClaimedType[0], static_cast<int>(RewardItemType::Gold));
    // The two lists run in parallel: the number is an amount for gold but an index into HatDatas
    // for a hat.
    EXPECT_EQ(daily.lstItemClaimedNum[0], week_.DailyRewardInfos[0].gold);
    // Day 2 is a hat of two videos; a fresh player is offered one from the start.
    EXPECT_EQ(daily.lstItemClaimedType[1], static_cast<int>(RewardItemType::Hat));
    EXPECT_EQ(skins_.HatDatas[static_cast<size_t>(daily.lstItemClaimedNum[1])].video, 2);

    EXPECT_FALSE(p->DailyChallengeProfile.Drawn());
    EXPECT_EQ(p->LeaderBoardProfile.rank, 250);
    EXPECT_EQ(p->LeaderBoardProfile.numStar, 0);
    EXPECT_EQ(p->LeaderBoardProfile.rankTarget, 10);
    const LuckySpinProfile& spin = p->luckySpinProfile;
    EXPECT_TRUE(spin.isFirstSpin);
    EXPECT_EQ(spin.SpinState, LuckySpinState::FreeSpin);
    EXPECT_EQ(spin.ClaimList, std::vector<bool>(3, false));
    EXPECT_TRUE(spin.ReplaceList.empty());
    const LuckyRollProfile& roll = p->luckyRollProfile;
    EXPECT_EQ(roll.SpinState, LuckyRollState::Free);
    EXPECT_EQ(roll.dice1 + roll.dice2 + roll.dice3, 3);
    // The targets: a body first, then a hat (the other target is a body).
    EXPECT_EQ(roll.typeItem1, 1);
    EXPECT_EQ(roll.typeItem2, 0);
    // The type picks the list its id belongs to, 1 for BodyDatas and 0 for HatDatas; skins of
    // fewer than two videos are not targets.
    EXPECT_GE(skins_.BodyDatas[static_cast<size_t>(roll.idItem1)].video, 2);
    EXPECT_GE(skins_.HatDatas[static_cast<size_t>(roll.idItem2)].video, 2);
}

TEST_F(MetaProfiles, EverySubProfileKeepsItsStateAcrossARestart) {
    auto p = Start();
    p->DailyRewardProfile.ClaimDayReward = 4;
    p->DailyRewardProfile.DayClaimed = true;
    p->DailyChallengeProfile.lstChallengeType = {1, 4, 5};
    p->DailyChallengeProfile.lstChallengeCollect = {0, 3, 2};
    p->DailyChallengeProfile.lstChallengeTarget = {3, 9, 7};
    p->DailyChallengeProfile.lstChallengeClaimed = {0, 0, 1};
    p->LeaderBoardProfile.CollectStar(14);
    p->LeaderBoardProfile.rank = 31;
    p->luckySpinProfile.SpinState = LuckySpinState::VideoSpin;
    p->luckySpinProfile.ReplaceList = {4, 1};
    p->luckySpinProfile.ClaimList = {true, false, true};
    p->luckyRollProfile.dice2 = 0;
    p->luckyRollProfile.numCollectItem1 = 2;
    // The week and the target are drawn at random, so they are copied before the restart to tell a
    // reload from a new draw.
    const std::vector<int> week = p->DailyRewardProfile.lstItemClaimedNum;
    const int target1 = p->luckyRollProfile.idItem1;
    p->SaveData();

    auto q = Start();
    // p never asked CheckNextDay, so loading and saving alone must have recorded the day.
    EXPECT_FALSE(q->CheckNextDay()) << "the same day";
    EXPECT_EQ(q->DailyRewardProfile.ClaimDayReward, 4);
    EXPECT_TRUE(q->DailyRewardProfile.DayClaimed);
    EXPECT_EQ(q->DailyRewardProfile.lstItemClaimedNum, week);
    EXPECT_EQ(q->DailyChallengeProfile.lstChallengeTarget, (std::vector<int>{3, 9, 7}));
    EXPECT_EQ(q->DailyChallengeProfile.lstChallengeClaimed, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(q->LeaderBoardProfile.numStar, 14);
    EXPECT_EQ(q->LeaderBoardProfile.rank, 31);
    EXPECT_EQ(q->luckySpinProfile.SpinState, LuckySpinState::VideoSpin);
    EXPECT_EQ(q->luckySpinProfile.ReplaceList, (std::vector<int>{4, 1}));
    EXPECT_EQ(q->luckySpinProfile.ClaimList, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(q->luckyRollProfile.dice2, 0);
    EXPECT_EQ(q->luckyRollProfile.idItem1, target1);
    EXPECT_EQ(q->luckyRollProfile.numCollectItem1, 2);
}

// The daily reward's new day, which the daily challenge follows, counted across restarts while the device clock
// moves: the clock rule of every day-based feature.
TEST_F(MetaProfiles, ANewDayFollowsTheClockRuleAcrossRestarts) {
    struct Visit {
        const char* what;
        int clockDays;
        bool newDay;
    };
    const Visit visits[] = {
        {"first start", 0, true},
        {"again today", 0, false},
        {"tomorrow", 1, true},
        {"clock set back a week", -6, false},
        {"clock put right", 1, false},
        {"clock set forward a month: one day", 31, true},
        {"clock put right again", 2, false},
        {"the real days catch up", 32, true},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        SetClockDays(v.clockDays);
        // Each visit loads afresh, so the answer rests on the stored next-day time. Day 31 stores
        // the start of day 32: day 2 is then too early, and day 32 grants the next day.
        auto p = Start();
        // All four lists get one entry, since lists of unequal length are dropped on load and
        // Drawn would then be false in q.
        p->DailyChallengeProfile.lstChallengeType = {1};
        p->DailyChallengeProfile.lstChallengeCollect = p->DailyChallengeProfile.lstChallengeTarget =
            p->DailyChallengeProfile.lstChallengeClaimed = {0};
        EXPECT_EQ(p->CheckNextDay(), v.newDay);
        p->SaveData();
        const int seen = p->LastOnlineTimeInSecs;
        auto q = Start();
        EXPECT_FALSE(q->CheckNextDay()) << "a restart the same moment is the same day";
        EXPECT_TRUE(q->DailyChallengeProfile.Drawn()) << "the day's challenges stay";
        EXPECT_EQ(q->LastOnlineTimeInSecs, seen);
        EXPECT_GE(seen, p->LastOnlineTimeInSecs) << "the time last seen never moves backwards";
    }
}

TEST_F(MetaProfiles, UnlockingASkinRedrawsTheWeekAheadAndTheRollTargets) {
    auto p = Start();
    DailyRewardProfile& daily = p->DailyRewardProfile;
    // Day 2 (index 1) offers a hat; while day 1 is current, buying it elsewhere redraws that day.
    const int dayHat = daily.lstItemClaimedNum[1];
    p->UnlockSkin(SkinType::Hat, dayHat, 0);
    EXPECT_NE(daily.lstItemClaimedNum[1], dayHat);
    const HatType redrawn = daily.CheckHatDaily(1);
    // None is accepted too, as the redraw need not come up with another hat; what it must not
    // offer is one already owned.
    EXPECT_TRUE(redrawn == HatType::None || !p->Owns(SkinType::Hat, static_cast<int>(redrawn)));
    // The current day is never redrawn: day 6 (index 5) offers a hat of three videos.
    daily.ClaimDayReward = 5;
    const HatType todays = daily.CheckHatDaily(5);
    ASSERT_NE(todays, HatType::None);
    // With index 5 current, the day goes on offering its hat even after the player owns it.
    p->UnlockSkin(SkinType::Hat, static_cast<int>(todays), 0);
    EXPECT_EQ(daily.CheckHatDaily(5), todays);

    LuckyRollProfile& roll = p->luckyRollProfile;
    const int body = roll.idItem1;
    p->UnlockSkin(SkinType::Body, body, 0);
    // The new target may be a hat whose id happens to equal the old body's, so ids are compared
    // only for bodies; -1 matches no index.
    EXPECT_NE(roll.typeItem1 == 1 ? roll.idItem1 : -1, body) << "a new target once its skin is owned";
    EXPECT_EQ(roll.numCollectItem1, 0);

    // With every skin of two videos or more owned, there is nothing left to target.
    for (SkinType type : {SkinType::Hat, SkinType::Body}) p->OwnedList(type).assign(KindCount(type), 1);
    // Filling the owned lists directly triggers no redraw; this unlock, of a hat already marked as
    // owned, does.
    p->UnlockSkin(SkinType::Hat, roll.idItem2, 0);
    EXPECT_EQ(roll.typeItem2, LuckyRollProfile::kNoTarget);
}

TEST_F(MetaProfiles, DamagedSavedStateReadsAsDefaultsAndIsDrawnAgain) {
    struct Saved {
        const char* key;
        int value;
    };
    // Each number lies outside what its field accepts; claim day 9, for one, is past the seven-day
    // week.
    for (const Saved& s : {Saved{Keys::DAILY_REWARD_CLAIM_DAY, 9}, Saved{Keys::Lb_Rank, 0}, Saved{Keys::SPIN_STATE2, 7},
                           Saved{Keys::ROLL_STATE, -1}, Saved{Keys::typeItem1, 5}, Saved{Keys::dice3, 4},
                           Saved{Keys::NEXT_FREE_SPIN_COUNT_DOWN2, -60}})
        PlayerPrefs::SetInt(s.key, s.value);
    PlayerPrefs::SetString(Keys::Lst_Claimed_Type, "1,3,1");  // a short week
    PlayerPrefs::SetString(Keys::Lst_Claimed_Num, "200,2,400");
    PlayerPrefs::SetString(Keys::Lst_Challenge_Type, "1,4,5");  // lists of unequal length
    PlayerPrefs::SetString(Keys::Lst_Challenge_Collect, "0,1");
    PlayerPrefs::SetString(Keys::Lst_Challenge_Target, "1,2,3");
    PlayerPrefs::SetString(Keys::Lst_Challenge_Claimed, "0,0,0");
    PlayerPrefs::SetString(Keys::DAILY_NEXT, "tomorrow");
    ASSERT_TRUE(PlayerPrefs::Save());

    auto p = Start();
    EXPECT_EQ(p->DailyRewardProfile.ClaimDayReward, 0);
    // Three saved entries instead of seven cause the whole week to be drawn again, not just the
    // absent days.
    EXPECT_EQ(p->DailyRewardProfile.lstItemClaimedType.size(), 7u);
    EXPECT_TRUE(p->CheckNextDay()) << "a next-day time that is no time counts as none";
    // One list of two among lists of three drops all the challenges instead of keeping the first
    // two.
    EXPECT_FALSE(p->DailyChallengeProfile.Drawn());
    EXPECT_EQ(p->LeaderBoardProfile.rank, 250);
    EXPECT_EQ(p->luckySpinProfile.SpinState, LuckySpinState::FreeSpin);
    EXPECT_EQ(p->luckySpinProfile.nextFreeSpinCountDown, 0);
    EXPECT_EQ(p->luckyRollProfile.SpinState, LuckyRollState::Free);
    EXPECT_EQ(p->luckyRollProfile.dice3, 1);
    // The draw may give either kind of skin, so only the damaged value is ruled out.
    EXPECT_NE(p->luckyRollProfile.typeItem1, 5);
}

}  // namespace
