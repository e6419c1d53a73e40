/*
 * Drives a real LuckySpin over the shipped wheel: growing cooldowns, the restore after a restart,
 * the forced first result, hats the player already owns, and prizes paid once. Start stands for a
 * game start and rebuilds process manager, profile and rules from the preference file, while Quit
 * saves and stamps the test's own time. The rules read the time from `now`, but their countdown
 * runs only on the ticks of Run, so a test that plays through a cooldown moves both when later
 * steps depend on the date.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/process/ProcessManager.h"
#include "meta/luckyspin/LuckySpin.h"
#include "model/data/Config.h"
#include "model/data/ContentReader.h"
#include "model/data/PreferenceKeys.h"
#include "model/data/SkinCollection.h"
#include "model/profile/DayClock.h"
#include "model/profile/PlayerProfile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Random.h"
#include "tests/support/ProcessRunner.h"

using namespace Doll;
using Platform::PlayerPrefs;

namespace {

template <class T>
T Asset(const char* file) {
    Platform::Json storage;
    return T::Read(ContentReader::Open(file, storage));
}

constexpr std::int64_t kHour = 3600;

// The shipped wheel (segments: 0 gold 100, 1 Hat2 Captain, 2 gold 250, 3 Hat3 Plunger, 4 gold 500, 5 Hat5
// SkiGoggle; cooldowns 600, 1800, 3600) over a store that survives restarts, on a clock the test sets.
class LuckySpinRules : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Random::InitState(7);
        // Set before Start, because the rules take their time from this member.
        now = *DayClock::FromText("2026-12-26T12:00:00");
        Start();
    }
    void TearDown() override {
        // The rules refer to the profile, so they are destroyed first; Start keeps the same order.
        spin.reset();
        profile.reset();
        PlayerPrefs::Close();
    }
    // A game start: the profile read back from the store, the rules after it.
    void Start() {
        spin.reset();
        profile.reset();
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir.path() / "prefs.sqlite3");
        // A new manager for each start, so that no countdown of the session before goes on
        // ticking.
        processes = std::make_unique<Tamsort::Core::Runtime::ProcessManager>();
        ProfileContent content;
        content.skins = &skins;
        profile = std::make_unique<PlayerProfile>(ProfileLimits{}, content);
        profile->LoadData();
        // The lambda reads `now` at each call, so assigning to it moves the rules' clock at once.
        // Tests also change config after Start and count on the rules seeing it.
        spin = std::make_unique<LuckySpin>(*profile, data, skins, config, *processes, [this] { return now; });
        spin->Init();
    }
    // Closes the game (saving) at the test's time.
    void Quit() {
        profile->SaveData();
        // SaveData stamps the device's time, so this must come after it to put the test's time in
        // its place.
        PlayerPrefs::SetInt(PreferenceKeys::LAST_TIME_ONLINE, static_cast<int>(now));
        PlayerPrefs::Save();
    }
    // The countdown runs `seconds` of game time.
    void Run(int seconds) {
        // Ticks the countdown only; `now` stays where it is.
        for (int i = 0; i < seconds; ++i) processes->UpdateProcesses(1.0f);
    }
    void Own(std::initializer_list<HatType> hats) {
        for (HatType h : hats) profile->hats[static_cast<size_t>(h)] = 1;
        profile->SaveData();
    }
    // Refers to the current profile, so call it again after Start instead of keeping the
    // reference.
    LuckySpinProfile& saved() { return profile->luckySpinProfile; }

    DollTest::TempDir dir;
    SkinCollection skins = Asset<SkinCollection>("skins.json");
    LuckySpinData data = Asset<LuckySpinData>("lucky_spin.json");
    Config config;
    std::int64_t now = 0;
    std::unique_ptr<Tamsort::Core::Runtime::ProcessManager> processes;
    std::unique_ptr<PlayerProfile> profile;
    std::unique_ptr<LuckySpin> spin;
};

// Each free spin takes the next entry of the list 600, 1800, 3600, and once the list is used up
// the cooldown lasts until midnight, which also sets the count back to zero.
TEST_F(LuckySpinRules, CooldownsGrowWithEachFreeSpinAndTheLastRunsToMidnight) {
    struct Case {
        const char* when;
        int cooldown;  // 0: until midnight
        bool untilMidnight;
    };
    const Case cases[] = {
        {"first free spin at noon", 600, false},
        {"second", 1800, false},
        {"third", 3600, false},
        {"fourth: the list is used up", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // The first three cooldowns take 6000 s, so the fourth spin comes at 13:40 and waits 10 h
        // 20 min, or 37200 s.
        const int expected = c.cooldown ? c.cooldown : static_cast<int>(DayClock::NextMidnight(now) - now);
        ASSERT_TRUE(spin->FreeSpinReady());
        ASSERT_GE(spin->StartSpin(false), 0);
        EXPECT_EQ(saved().nextFreeSpinCountDown, expected);
        EXPECT_EQ(spin->isNextDay, c.untilMidnight);
        EXPECT_EQ(spin->StartSpin(false), -1) << "no second free spin during the cooldown";
        // Stops one tick early to show that the spin becomes ready on the last second and not
        // before.
        Run(expected - 1);
        EXPECT_FALSE(spin->FreeSpinReady());
        Run(1);
        EXPECT_TRUE(spin->FreeSpinReady());
        // The ticks did not move the clock, and the next spin's distance to midnight depends on
        // it.
        now += expected;
    }
    EXPECT_EQ(saved().spinCount, 0) << "the day's count starts again after the midnight cooldown";
    ASSERT_GE(spin->StartSpin(false), 0);
    EXPECT_EQ(saved().nextFreeSpinCountDown, 600);
}

TEST_F(LuckySpinRules, ACooldownStartedNearMidnightEndsThereAndRestartsTheCount) {
    // Two spins done, so the next one would take the 3600 s entry; at 23:40 only 1200 s of the day
    // are left and midnight wins.
    saved().spinCount = 2;
    now = *DayClock::FromText("2026-12-26T23:40:00");
    ASSERT_GE(spin->StartSpin(false), 0);
    EXPECT_EQ(saved().nextFreeSpinCountDown, 1200);
    EXPECT_TRUE(spin->isNextDay);
    Run(1200);
    EXPECT_TRUE(spin->FreeSpinReady());
    EXPECT_EQ(saved().spinCount, 0);
}

// Time away is taken off the stored cooldown: 500 - 200 = 300. A negative time away takes nothing
// off, a new day frees the spin at once, and a stored value above the list's entry is cut to that
// entry, here 99999 to 600.
TEST_F(LuckySpinRules, TimeClosedCountsAndAMovedClockNeverLengthensACooldown) {
    struct Case {
        const char* what;
        int savedLeft;       // seconds of cooldown left in the store
        std::int64_t later;  // from the quit to the next start
        bool free;
        int left;
    };
    const Case cases[] = {
        {"reopened 200 s later the same day", 500, 200, false, 300},
        {"reopened after the cooldown ran out", 500, 900, false, 0},
        {"reopened after midnight", 500, 15 * kHour, true, 0},
        {"clock set back two hours", 500, -2 * kHour, false, 500},
        {"a stored cooldown longer than its list's entry", 99999, 0, false, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now = *DayClock::FromText("2026-12-26T10:00:00");
        PlayerPrefs::DeleteAll();
        Start();
        ASSERT_GE(spin->StartSpin(false), 0);
        Quit();
        // Written after Quit, over the 600 s the real spin saved, so that the rest of the stored
        // state is genuine.
        PlayerPrefs::SetInt(PreferenceKeys::NEXT_FREE_SPIN_COUNT_DOWN2, c.savedLeft);
        PlayerPrefs::Save();
        now += c.later;
        Start();
        EXPECT_EQ(spin->FreeSpinReady(), c.free);
        // When the spin is free at once, the countdown left in the profile is not looked at.
        if (!c.free) EXPECT_EQ(saved().nextFreeSpinCountDown, c.left);
        // One tick extra, since a cooldown that ran out while the game was closed has 0 s left but
        // ends only when the countdown runs.
        Run(c.left + 1);
        EXPECT_TRUE(spin->FreeSpinReady()) << "the cooldown ends at its restored time";
    }
}

// The option applies only to a result that is a segment of the wheel: 5 is taken, while 17 falls
// back to a random draw from 0 to 5.
TEST_F(LuckySpinRules, TheFirstFreeSpinCanLandOnItsSpecialSegment) {
    struct Case {
        bool special;
        int result;
        bool landsThere;
    };
    // Weights make segment 5 rare: twenty draws at random would hardly all land there.
    for (const Case& c : {Case{true, 5, true}, Case{false, 5, false}, Case{true, 17, false}}) {
        SCOPED_TRACE(testing::Message() << c.special << " " << c.result);
        PlayerPrefs::DeleteAll();
        Start();
        config.IsGetSpecialFirstSpin = c.special;
        config.firstSpinResult = c.result;
        const int first = spin->Spin();
        EXPECT_FALSE(saved().isFirstSpin) << "consumed by the first free spin whatever the option";
        EXPECT_GE(first, 0);
        EXPECT_LT(first, 6);
        // Without the option nothing is asked of the exact segment, because a random draw may land
        // on 5 too.
        if (c.landsThere) EXPECT_EQ(first, c.result);
        std::set<int> later;
        for (int i = 0; i < 20; ++i) later.insert(spin->SpinVideo());
        EXPECT_GT(later.size(), 1u) << "later spins are random";
    }
}

TEST_F(LuckySpinRules, OwnedHatsAreRefilledFromTheirClassOrReplacedForGood) {
    Own({HatType::Captain});
    // Owning a hat does not change the wheel by itself; this call fills the segments again.
    spin->GetItemInfos();
    EXPECT_EQ(spin->ItemInfoList[1].itemType, RewardLuckySpinType::Hat2);
    EXPECT_EQ(spin->ItemInfoList[1].hatType, HatType::Hard) << "the other 2-video hat offered at level 1";

    // Now both 2-video hats offered at this level are owned, so the segment turns into gold and
    // its index goes into ReplaceList.
    Own({HatType::Hard});
    spin->GetItemInfos();
    EXPECT_EQ(spin->ItemInfoList[1].itemType, RewardLuckySpinType::Gold);
    EXPECT_EQ(spin->ItemInfoList[1].numberGold, 300);
    Quit();

    // Replaced for good: a later level offers another 2-video hat, the segment stays gold.
    Start();
    profile->level = 5;
    spin->GetItemInfos();
    EXPECT_EQ(saved().ReplaceList, std::vector<int>{1});
    EXPECT_EQ(spin->ItemInfoList[1].itemType, RewardLuckySpinType::Gold);
    EXPECT_EQ(spin->ItemInfoList[3].itemType, RewardLuckySpinType::Hat3);
    EXPECT_EQ(spin->ItemInfoList[3].hatType, HatType::Plunger);
}

TEST_F(LuckySpinRules, ASavedReplaceListKeepsOnlyHatSegmentsOfTheWheel) {
    // Segment 0 is gold, the second 3 is a duplicate and 17 is beyond the wheel, so 3 and 5
    // remain.
    PlayerPrefs::SetString(PreferenceKeys::SPIN_REPLACE_LIST_INT2, "0,3,3,17,5");
    PlayerPrefs::Save();
    Start();
    EXPECT_EQ(saved().ReplaceList, (std::vector<int>{3, 5})) << "a gold segment is never replaced";
    EXPECT_EQ(spin->ItemInfoList[0].numberGold, 100);
    // The replacement depends on the hat's class: 600 for Hat3 and 1000 for Hat5, against 300 for
    // Hat2 in the test above.
    EXPECT_EQ(spin->ItemInfoList[3].numberGold, 600);
    EXPECT_EQ(spin->ItemInfoList[5].numberGold, 1000);
}

TEST_F(LuckySpinRules, AWonHatIsOwnedAndSavedWithTheSpinAndTheSegmentMovesOn) {
    config.IsGetSpecialFirstSpin = true;
    config.firstSpinResult = 1;  // Hat2, Captain
    // StartSpin has to grant and save the prize itself, since the test goes on to Start without
    // Quit.
    ASSERT_EQ(spin->StartSpin(false), 1);
    // Quit before the wheel stops: nothing more is saved.
    Start();
    EXPECT_TRUE(profile->Owns(SkinType::Hat, static_cast<int>(HatType::Captain)));
    EXPECT_EQ(profile->hatUse, HatType::Captain);
    EXPECT_EQ(saved().SpinState, LuckySpinState::VideoSpin) << "the free spin is spent";
    EXPECT_EQ(spin->ItemInfoList[1].hatType, HatType::Hard);
}

TEST_F(LuckySpinRules, AHatSegmentWithNoHatLeftPaysItsReplacement) {
    Own({HatType::Captain, HatType::Hard});
    config.IsGetSpecialFirstSpin = true;
    config.firstSpinResult = 1;
    // The hats became owned after Start filled the wheel, and GetItemInfos was not called since.
    // StartSpin has to notice by itself that the segment has no hat left to give.
    ASSERT_EQ(spin->StartSpin(false), 1);
    EXPECT_EQ(saved().prizeGold, 300);
    EXPECT_EQ(profile->hatUse, HatType::None) << "never hat 99";
}

TEST_F(LuckySpinRules, GoldWonIsPaidOnceWhetherClaimedOrLeftInThePopUp) {
    config.IsGetSpecialFirstSpin = true;
    config.firstSpinResult = 4;  // gold 500
    const int before = profile->gold;
    ASSERT_EQ(spin->StartSpin(false), 4);
    EXPECT_EQ(profile->gold, before) << "paid by the pop-up's claim";

    // Quit with the pop-up open: paid at the next start, once.
    Start();
    // The second Start below would add another 500 if clearing the prize were not saved together
    // with paying it.
    EXPECT_EQ(profile->gold, before + 500);
    EXPECT_EQ(saved().prizeGold, 0);
    Start();
    EXPECT_EQ(profile->gold, before + 500);

    // A video spin claimed: the claim takes it, nothing is left for the next start.
    ASSERT_GE(spin->StartSpin(true), 0);
    // May be 0 when the video spin lands on a hat; the sum below holds either way.
    const int won = saved().prizeGold;
    // TakePrizeGold hands over the amount and clears it, so the start after Quit finds nothing to
    // pay.
    profile->ChangedGold(spin->TakePrizeGold());
    Quit();
    Start();
    EXPECT_EQ(profile->gold, before + 500 + won);
    EXPECT_EQ(saved().SpinCountInDay, 1);
    EXPECT_EQ(saved().TotalSpinCount, 2);
}

}  // namespace
