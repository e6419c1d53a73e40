/*
 * Drives a real LuckyRoll through its rules: three dice used one at a time, the cooldown after the
 * last of them, the restore after a restart, and the skin targets that collected pieces complete.
 * The fixture rebuilds profile and roll from a preference file, so a test saves the profile, calls
 * Start and checks what came back. Two kinds of time are kept apart: RunSeconds ticks the process
 * manager, while the clock offset and the argument of Start stand for wall time. Completed targets
 * arrive through the global event manager, to which the fixture listens.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "core/events/EventManager.h"
#include "core/events/GameEvents.h"
#include "core/process/ProcessManager.h"
#include "core/utils/TimeUtils.h"
#include "meta/luckyroll/LuckyRoll.h"
#include "model/data/ContentReader.h"
#include "model/data/LuckyRollData.h"
#include "model/data/SkinCollection.h"
#include "model/profile/DayClock.h"
#include "model/profile/PlayerProfile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Clock.h"
#include "platform/util/Random.h"
#include "tests/support/ProcessRunner.h"

using namespace Doll;
using Platform::PlayerPrefs;
using Tamsort::Core::Runtime::CollectItemRollEvent;
using Tamsort::Core::Runtime::EventManager;
using Tamsort::Core::Runtime::TimeUtils;

namespace {

template <class T>
T Asset(const char* file) {
    // Open leaves the parsed JSON here, so it has to live until T::Read has returned its value.
    Platform::Json storage;
    return T::Read(ContentReader::Open(file, storage));
}

// The lucky roll over a store that survives restarts, the shipped catalogue, and its own process manager. The
// device clock stands at noon, so that a cooldown of an hour never meets midnight.
class LuckyRollRules : public ::testing::Test {
protected:
    void SetUp() override {
        const std::int64_t real = TimeUtils::GetCurrentTimeInSecond();
        // The offset is the distance from the current time to noon of the same day: at 15:00 on an
        // unshifted clock it is 12 * 3600 - 15 * 3600 = -10800 s.
        Platform::Clock::SetWallOffset(std::chrono::seconds(DayClock::Midnight(real) + 12 * 3600 - real));
        PlayerPrefs::Open(dir_.path() / "prefs.sqlite3");
        Platform::Random::InitState(5);
        // Replaces the shipped value, so that the seconds expected below do not change with the
        // asset.
        data_.timeReset = 3600;
        EventManager::Instance().AddListener<CollectItemRollEvent, LuckyRollRules>(this, &LuckyRollRules::OnCompleted);
    }
    void TearDown() override {
        // The event manager is one instance for the whole process and gtest destroys the fixture
        // after each test, so a listener left behind would be called on a dead object.
        EventManager::Instance().RemoveListener<CollectItemRollEvent, LuckyRollRules>(this, &LuckyRollRules::OnCompleted);
        // The roll was built on the profile's luckyRollProfile, so it goes before the profile
        // does.
        roll_.reset();
        profile_.reset();
        Platform::Clock::SetWallOffset(std::chrono::seconds(0));
        PlayerPrefs::Close();
    }
    // A game start reading the store, `later` seconds after the last save.
    LuckyRoll& Start(std::int64_t later = 0) {
        // Destroys the roll of the previous start before its profile is replaced. A LuckyRoll
        // reference from an earlier Start is dead from here on; use the one returned.
        roll_.reset();
        PlayerPrefs::Close();
        PlayerPrefs::Open(dir_.path() / "prefs.sqlite3");
        ProfileContent content;
        content.skins = &skins_;
        profile_ = std::make_unique<PlayerProfile>(ProfileLimits{}, content);
        profile_->LoadData();
        roll_ = std::make_unique<LuckyRoll>(profile_->luckyRollProfile, data_, skins_, processes_);
        // The time away is the second argument less the first. `later` moves only that argument,
        // not the wall clock, so Now() gives the same time before and after a Start(900).
        roll_->Init(profile_->LastOnlineTimeInSecs, Now() + later);
        return *roll_;
    }
    static std::int64_t Now() { return TimeUtils::GetCurrentTimeInSecond(); }
    void RunSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) processes_.UpdateProcesses(1.0f);
    }
    void UseAll(LuckyRoll& roll) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        for (int die = 1; die <= LuckyRoll::kDice; ++die) ASSERT_TRUE(roll.UseDie(die, Now()));
    }
    void OnCompleted(const CollectItemRollEvent& e) { completed.push_back({e.typeRoll, e.idRoll}); }

    DollTest::TempDir dir_;
    SkinCollection skins_ = Asset<SkinCollection>("skins.json");
    // gtest builds a new fixture for each test, so the catalogue is read afresh and a changed
    // timeReset does not reach the next test.
    LuckyRollData data_ = Asset<LuckyRollData>("lucky_roll.json");
    Tamsort::Core::Runtime::ProcessManager processes_;
    std::unique_ptr<PlayerProfile> profile_;
    std::unique_ptr<LuckyRoll> roll_;
    std::vector<std::pair<int, int>> completed;
};

// The cooldown is the smaller of timeReset and the seconds to midnight, and a timeReset of zero or
// less means until midnight. isNextDay tells whether midnight was the limit.
TEST(LuckyRollCooldown, RunsForItsTimeOrUntilMidnightWhicheverComesFirst) {
    struct Case {
        int timeReset;
        int toMidnight;
        int expected;
        bool endsAtMidnight;
    };
    const std::int64_t noon = DayClock::Midnight(TimeUtils::GetCurrentTimeInSecond()) + 12 * 3600;
    // With 3600 s configured and 100 s to midnight the cooldown is 100 and ends at midnight. At
    // exactly 3600 s to midnight both limits are equal, and the configured time counts as the one
    // that ended it.
    for (const Case& c : {Case{3600, 7200, 3600, false}, Case{3600, 100, 100, true}, Case{3600, 3600, 3600, false},
                          Case{0, 5000, 5000, true}, Case{-5, 5000, 5000, true}}) {
        SCOPED_TRACE(testing::Message() << "timeReset " << c.timeReset << ", " << c.toMidnight << " s to midnight");
        PlayerProfile profile;
        LuckyRollData data;
        data.timeReset = c.timeReset;
        SkinCollection skins;
        Tamsort::Core::Runtime::ProcessManager processes;
        LuckyRoll roll(profile.luckyRollProfile, data, skins, processes);
        // The time is handed to Spin directly, so no case has to move the wall clock.
        const std::int64_t now = DayClock::NextMidnight(noon) - c.toMidnight;
        roll.Spin(now);
        EXPECT_EQ(profile.luckyRollProfile.SpinState, LuckyRollState::Video);
        EXPECT_EQ(roll.SecondsLeft(), c.expected);
        EXPECT_EQ(profile.luckyRollProfile.nextFreeRollCountDown, c.expected);
        EXPECT_EQ(roll.isNextDay, c.endsAtMidnight);
    }
}

// UseDie refuses a die already used, a number above 3, and any die during the cooldown. The order
// 2, 1, 3 shows that the count of used dice starts the cooldown, not die number 3.
TEST_F(LuckyRollRules, TheThirdDieStartsTheCooldownWhoseEndOrAVideoGivesTheDiceBack) {
    LuckyRoll& roll = Start();
    int finished = 0;
    roll.CooldownFinishedCallback.Add([&] { ++finished; });
    ASSERT_TRUE(roll.UseDie(2, Now()));
    EXPECT_FALSE(roll.UseDie(2, Now())) << "a used die is not thrown again";
    EXPECT_FALSE(roll.UseDie(4, Now()));
    EXPECT_FALSE(roll.CoolingDown());
    ASSERT_TRUE(roll.UseDie(1, Now()));
    ASSERT_TRUE(roll.UseDie(3, Now()));
    EXPECT_EQ(profile_->luckyRollProfile.SpinState, LuckyRollState::Video);
    EXPECT_EQ(roll.SecondsLeft(), 3600);
    EXPECT_FALSE(roll.UseDie(1, Now()));

    RunSeconds(3599);
    EXPECT_EQ(roll.DiceAvailable(), 0);
    EXPECT_EQ(roll.SecondsLeft(), 1);
    // One tick more than the second that is left, so the end is surely passed; a count of 1 also
    // shows that it is reported once.
    RunSeconds(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(roll.DiceAvailable(), 3);
    EXPECT_EQ(profile_->luckyRollProfile.SpinState, LuckyRollState::Free);

    // Again, and the video this time: the dice at once, the countdown stopped and never ending a second time.
    UseAll(roll);
    RunSeconds(10);
    // Giving the dice back runs the same finished callback as the natural end. About 3590 s were
    // left, so the 4000 ticks below would reach the end of a countdown that had not been stopped.
    roll.GiveDiceBack();
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(roll.DiceAvailable(), 3);
    EXPECT_FALSE(roll.CoolingDown());
    RunSeconds(4000);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(roll.DiceAvailable(), 3);
}

TEST_F(LuckyRollRules, ARestartMidCooldownGoesOnWithTheTimeLeftLessTheTimeAway) {
    LuckyRoll& roll = Start();
    UseAll(roll);
    RunSeconds(600);
    profile_->SaveData();

    LuckyRoll& again = Start(900);  // 15 minutes away
    EXPECT_EQ(profile_->luckyRollProfile.SpinState, LuckyRollState::Video);
    EXPECT_EQ(again.DiceAvailable(), 0);
    // 3600 s, less 600 played and 900 away, leaves 2100.
    EXPECT_EQ(again.SecondsLeft(), 3600 - 600 - 900);
    RunSeconds(3600 - 600 - 900 + 1);
    EXPECT_EQ(again.DiceAvailable(), 3);
    EXPECT_EQ(profile_->luckyRollProfile.SpinState, LuckyRollState::Free);

    // Away longer than the cooldown: the dice are back as the game starts.
    UseAll(again);
    profile_->SaveData();
    LuckyRoll& late = Start(5000);
    // One tick before the check, so the test holds whether the dice return in Init or on the first
    // update.
    RunSeconds(1);
    EXPECT_EQ(late.DiceAvailable(), 3);
    EXPECT_FALSE(late.CoolingDown());
}

// The new day ends a cooldown but does not refill a part-used set: after three dice all three
// return, after two the one left stays one.
TEST_F(LuckyRollRules, ANewDayGivesAllDiceBackOnlyWhenAllWereUsed) {
    struct Case {
        int used;
        int expected;
    };
    for (const Case& c : {Case{3, 3}, Case{2, 1}, Case{0, 3}}) {
        SCOPED_TRACE(testing::Message() << c.used << " dice used");
        // Each case needs a store without the dice and targets of the case before.
        PlayerPrefs::DeleteAll();
        LuckyRoll& roll = Start();
        for (int die = 1; die <= c.used; ++die) ASSERT_TRUE(roll.UseDie(die, Now()));
        profile_->SaveData();
        // The shift is taken off first, so that `real` is the device's own time and the new offset
        // is measured from it. At 15:00 the offset becomes 24 + 9 - 15 = 18 hours.
        Platform::Clock::SetWallOffset(std::chrono::seconds(0));
        const std::int64_t real = TimeUtils::GetCurrentTimeInSecond();
        // The next morning.
        Platform::Clock::SetWallOffset(std::chrono::seconds(DayClock::Midnight(real) + 24 * 3600 + 9 * 3600 - real));
        LuckyRoll& next = Start();
        EXPECT_EQ(next.DiceAvailable(), c.expected);
        EXPECT_EQ(profile_->luckyRollProfile.SpinState, LuckyRollState::Free);
        EXPECT_FALSE(next.CoolingDown());
        SetUp();
    }
}

TEST_F(LuckyRollRules, SavedStateTheRulesCannotUseFallsBack) {
    // Every die used with no cooldown to bring them back, and a step beyond the board's modules.
    for (const char* key : {"dice1", "dice2", "dice3"}) PlayerPrefs::SetInt(key, 0);
    PlayerPrefs::SetInt("roll_state", 0);
    // The first value past the end, the tightest case for the range check; it has to come back as
    // step 0.
    PlayerPrefs::SetInt("cur_id_roll", data_.board.stepsPerModule);
    ASSERT_TRUE(PlayerPrefs::Save());
    LuckyRoll& roll = Start();
    EXPECT_EQ(roll.DiceAvailable(), 3);
    EXPECT_EQ(profile_->luckyRollProfile.curId, 0);
}

TEST_F(LuckyRollRules, ATargetCompletesWhenItsPiecesReachOrPassTheCount) {
    // Pieces saved before, from the count the target needs; the pieces that then complete it.
    struct Case {
        int savedFromNeeded;
        bool fromZero;
        int piecesToComplete;  // 0: as many as it needs
    };
    PlayerPrefs::SetInt("level", 40);  // every skin offered
    LuckyRoll& roll = Start();
    LuckyRollProfile& p = profile_->luckyRollProfile;
    ASSERT_EQ(p.typeItem2, 0) << "with target 1 a body, target 2 is a hat";
    for (const Case& c : {Case{0, true, 0}, Case{-1, false, 1}, Case{3, false, 1}}) {
        // Copies, because completing the target writes a new type and id into the profile.
        const int type = p.typeItem1, id = p.idItem1;
        ASSERT_EQ(type, 1);
        const int needed = roll.GetNumCollectMax(type, id);
        // With a single piece needed, the case of one piece short would be the same as starting
        // from zero.
        ASSERT_GT(needed, 1);
        // For a target of 5 pieces the cases save 0, 4 and 8. The last is already past the count
        // and must still complete on the next piece, so a test for equality would never fire.
        p.numCollectItem1 = c.fromZero ? 0 : needed + c.savedFromNeeded;
        SCOPED_TRACE(testing::Message() << p.numCollectItem1 << " of " << needed << " pieces saved");
        const int pieces = c.piecesToComplete ? c.piecesToComplete : needed;
        completed.clear();
        // Stops one piece short; the call after the checks is the one that completes the target.
        for (int i = 1; i < pieces; ++i) roll.CollectItem(type, id);
        EXPECT_TRUE(completed.empty());
        EXPECT_FALSE(profile_->Owns(SkinType::Body, id));
        roll.CollectItem(type, id);
        ASSERT_EQ(completed.size(), 1u);
        EXPECT_EQ(completed[0], std::make_pair(type, id));
        EXPECT_TRUE(profile_->Owns(SkinType::Body, id));
        EXPECT_EQ(p.typeItem1, 1) << "with target 2 a hat, the new target 1 is a body";
        EXPECT_NE(p.idItem1, id);
        EXPECT_EQ(p.numCollectItem1, 0);
    }
    // A piece of a skin that is no target counts for nothing.
    const int count2 = p.numCollectItem2;
    completed.clear();
    // Type and id have to match as a pair: here the hat's id comes as a body, then the body's id
    // as a hat.
    roll.CollectItem(1, p.idItem2);
    roll.CollectItem(0, p.idItem1);
    EXPECT_EQ(p.numCollectItem2, count2);
    EXPECT_TRUE(completed.empty());
}

TEST(LuckyRollContent, ATargetNeedingNoPiecesIsAContentFault) {
    Platform::Json storage;
    ContentReader reader = ContentReader::Open("lucky_roll.json", storage);
    const LuckyRollData shipped = LuckyRollData::Read(reader);
    const SkinCollection skins = Asset<SkinCollection>("skins.json");
    // The shipped files must pass unedited, or the throws below would prove nothing about the
    // edits.
    EXPECT_NO_THROW(shipped.CheckTargets(skins));
    EXPECT_EQ(shipped.PiecesFor(4), 0);

    for (const char* field : {"numPiece2Rwd", "numPiece3Rwd", "numPiece5Rwd"}) {
        // A fresh copy for each field, so that only one fault is present at a time.
        Platform::Json edited = storage;
        edited[field] = 0;
        EXPECT_THROW(LuckyRollData::Read(ContentReader("lucky_roll.json", edited)), ContentError) << field;
    }
    Platform::Json badStep = storage;
    badStep["board"]["skinSteps"] = Platform::Json::array({3, 8});
    EXPECT_THROW(LuckyRollData::Read(ContentReader("lucky_roll.json", badStep)), ContentError);

    // A skin the shop offers for 4 videos would be drawn as a target that needs no pieces.
    SkinCollection fourVideos = skins;
    // PiecesFor(4) is 0, as checked above. The fault lies between two assets, each readable alone,
    // so CheckTargets finds it and not Read.
    fourVideos.BodyDatas[1].video = 4;
    EXPECT_THROW(shipped.CheckTargets(fourVideos), ContentError);
}

}  // namespace
