/*
 * Tests the daily challenges kept in a player's profile: drawing three for a day, crediting steps,
 * claiming gold, and turning down saved lists or content that cannot be used. The challenges are
 * held as parallel lists of type, target, collected count and claimed flag, where one index is one
 * challenge. Several tests replace them with a single known challenge and then work on index 0.
 * Start builds a profile from the preference store, so calling it again acts as a restart.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/data/PreferenceKeys.h"
#include "tests/meta/daily/DailyFixture.h"

using namespace Doll;
using Platform::PlayerPrefs;
using Keys = PreferenceKeys;

namespace {

class DailyChallenge : public DollTest::DailyFixture {
protected:
    // Replaces the day's challenges with one of `type` and `target`, drawn at the current level.
    static void Only(PlayerProfile& p, ChallengeItemType type, int target) {
        DailyChallengeProfile& c = p.DailyChallengeProfile;
        // GotoLevel keeps absolute levels: at level 10 with a target of 3, the stored target is 13
        // and collect holds 10, the level at the draw. Other types count up from 0.
        const bool toLevel = type == ChallengeItemType::GotoLevel;
        c.lstChallengeType = {static_cast<int>(type)};
        c.lstChallengeTarget = {toLevel ? p.level + target : target};
        c.lstChallengeCollect = {toLevel ? p.level : 0};
        c.lstChallengeClaimed = {0};
    }
};

TEST_F(DailyChallenge, ADayDrawsThreeFromThePoolAndKeepsThemUntilTheNextDay) {
    // Pins the clock, so that the restart below falls on the same day.
    SetClock(0, 600);
    auto p = Start();
    const DailyChallengeProfile& c = p->DailyChallengeProfile;
    ASSERT_EQ(c.Count(), 3);
    for (int id = 0; id < 3; ++id) {
        const ChallengeItemType type = c.Type(id);
        EXPECT_NE(type, ChallengeItemType::None);
        EXPECT_GT(c.Reward(id), 0);
        EXPECT_EQ(c.Progress(id).done, 0);
        EXPECT_FALSE(c.Claimed(id));
    }
    // A copy, to be compared with the separate profile that the second Start makes.
    const std::vector<int> types = c.lstChallengeType;
    p->SaveData();
    EXPECT_EQ(Start()->DailyChallengeProfile.lstChallengeType, types) << "a restart the same day keeps them";
}

TEST_F(DailyChallenge, EachStepCountsAsItsRowSays) {
    using T = ChallengeItemType;
    struct Case {
        const char* what;
        T type;
        int target;
        // What the number does depends on the type. A completed level counts one even with 0, so
        // two credits give 2. Push adds it up, 4 + 3 = 7. PushOneLevel takes it only if it reaches
        // the target, so 4 against 5 adds nothing and 7 counts.
        std::vector<std::pair<T, int>> credits;
        int done;
        // Capped at the target while done is not: 7 pushes against a target of 5 give done 7 and
        // shown 5.
        int shown;
    };
    const Case cases[] = {
        {"a level completed", T::CompleteLevel, 3, {{T::CompleteLevel, 0}, {T::CompleteLevel, 0}}, 2, 2},
        {"too few pushes in one level add nothing", T::PushOneLevel, 5, {{T::PushOneLevel, 4}}, 0, 0},
        {"enough pushes in one level complete it", T::PushOneLevel, 5, {{T::PushOneLevel, 7}}, 7, 5},
        {"pushes add up over levels", T::Push, 10, {{T::Push, 4}, {T::Push, 3}}, 7, 7},
        {"a count below zero adds nothing", T::Push, 10, {{T::Push, 4}, {T::Push, -9}}, 4, 4},
        {"a mini-game won", T::CompleteMarble, 1, {{T::CompleteMarble, 0}, {T::CompleteDalgona, 0}}, 1, 1},
        {"other steps leave it", T::FinishTop3, 2, {{T::CompleteLevel, 0}, {T::Push, 3}}, 0, 0},
        {"levels are not credited but counted", T::GotoLevel, 3, {{T::GotoLevel, 5}}, 0, 0},
    };
    auto p = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also sets the count back, so no row inherits credits from the one before.
        Only(*p, c.type, c.target);
        for (const auto& [type, num] : c.credits) p->DailyChallengeProfile.CollectChallenge(type, num);
        const ChallengeProgress got = p->DailyChallengeProfile.Progress(0);
        EXPECT_EQ(got.done, c.done);
        EXPECT_EQ(got.shown, c.shown);
        // For GotoLevel too, total is the number of levels to go, 3, although the stored target is
        // the level at the draw plus 3.
        EXPECT_EQ(got.total, c.target);
    }
}

TEST_F(DailyChallenge, GoToLevelCountsLevelsSinceTheDrawAndNeverBelowNone) {
    auto p = Start();
    p->level = 10;
    Only(*p, ChallengeItemType::GotoLevel, 3);
    EXPECT_EQ(ChallengeText(ChallengeItemType::GotoLevel, p->DailyChallengeProfile.lstChallengeTarget[0]),
              "Go to level 13");
    struct Step {
        int level, shown;
        bool complete;
    };
    // Progress is the level minus 10, the level at the draw: 12 gives 2, and 13 gives 3 and
    // completes it. Level 8 would give -2 and is held at 0.
    for (const Step& s : {Step{10, 0, false}, Step{12, 2, false}, Step{13, 3, true}, Step{8, 0, false}}) {
        p->level = s.level;
        const ChallengeProgress got = p->DailyChallengeProfile.Progress(0);
        EXPECT_EQ(got.shown, s.shown) << "level " << s.level;
        EXPECT_EQ(got.total, 3);
        EXPECT_EQ(p->DailyChallengeProfile.CheckCanShowNoti(), s.complete) << "level " << s.level;
    }
}

TEST_F(DailyChallenge, AClaimIsSavedWithItsGoldAndTakenOnce) {
    SetClock(0, 600);
    auto p = Start();
    Only(*p, ChallengeItemType::CompleteLevel, 1);
    const int gold = p->gold;
    // Claim returns the gold it paid, so 0 means that it refused.
    EXPECT_EQ(p->DailyChallengeProfile.Claim(0), 0) << "not complete yet";
    p->DailyChallengeProfile.CollectChallenge(ChallengeItemType::CompleteLevel, 0);
    EXPECT_TRUE(p->DailyChallengeProfile.CheckCanShowNoti());
    const int reward = p->DailyChallengeProfile.Reward(0);
    EXPECT_EQ(reward, pool_.GetDataChallenge(ChallengeItemType::CompleteLevel).gold);
    EXPECT_EQ(p->DailyChallengeProfile.Claim(0), reward);
    EXPECT_EQ(p->DailyChallengeProfile.Claim(0), 0) << "once";
    EXPECT_FALSE(p->DailyChallengeProfile.CheckCanShowNoti());
    EXPECT_EQ(p->gold, gold + reward);
    // Quitting right after the claim: the store holds it and its gold.
    PlayerPrefs::SetString(Keys::Lst_Challenge_Type, "1,1,1");  // three, so the saved day reads as valid
    PlayerPrefs::SetString(Keys::Lst_Challenge_Target, "1,1,1");
    PlayerPrefs::SetString(Keys::Lst_Challenge_Collect, "1,0,0");
    // No SaveData has been called, so Claim itself must have written this. It is a single "1"
    // because Only left one challenge, and it is widened to three entries next, like the other
    // lists.
    ASSERT_EQ(PlayerPrefs::GetString(Keys::Lst_Challenge_Claimed, ""), "1");
    PlayerPrefs::SetString(Keys::Lst_Challenge_Claimed, "1,0,0");
    auto q = Start();
    EXPECT_TRUE(q->DailyChallengeProfile.Claimed(0));
    EXPECT_EQ(q->gold, gold + reward);
}

TEST_F(DailyChallenge, SavedListsThatAreNotThreeChallengesAreDrawnAgain) {
    struct Case {
        const char* what;
        const char *type, *collect, *target, *claimed;
    };
    // Each row has a single fault, so a redraw can be put down to that one.
    const Case cases[] = {
        {"two challenges", "1,4", "0,0", "3,5", "0,0"},
        {"a step no challenge has", "1,12,4", "0,0,0", "3,3,3", "0,0,0"},
        {"lists of unequal length", "1,2,4", "0,0", "3,3,3", "0,0,0"},
    };
    SetClock(0, 600);
    Start()->SaveData();  // today's visit, so nothing is drawn for a new day
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetString(Keys::Lst_Challenge_Type, c.type);
        PlayerPrefs::SetString(Keys::Lst_Challenge_Collect, c.collect);
        PlayerPrefs::SetString(Keys::Lst_Challenge_Target, c.target);
        PlayerPrefs::SetString(Keys::Lst_Challenge_Claimed, c.claimed);
        auto p = Start();
        // A new day would bring a fresh draw anyway and hide whether the bad lists were noticed.
        ASSERT_FALSE(p->CheckNextDay());
        EXPECT_EQ(p->DailyChallengeProfile.Count(), 3);
        EXPECT_EQ(p->DailyChallengeProfile.lstChallengeClaimed.size(), 3u);
        // Index 1 is where the second row had its 12, so a real type here shows that the entry was
        // replaced.
        EXPECT_NE(p->DailyChallengeProfile.Type(1), ChallengeItemType::None);
    }
}

TEST_F(DailyChallenge, APoolThatCannotMakeADayIsAContentError) {
    auto entry = [](const char* type, int num) {
        return Platform::Json{{"challengeItemType", type}, {"num", num}, {"gold", 100}};
    };
    struct Case {
        const char* what;
        const char* field;
        // Two of the changes capture entry, which a plain function pointer could not hold.
        std::function<void(Platform::Json&)> change;
    };
    const Case cases[] = {
        {"a target of 0", "num", [&](Platform::Json& l) { l[1] = entry("Push", 0); }},
        {"fewer than three", "dailyChallengeInfos", [](Platform::Json& l) { l.erase(2); }},
        {"a step no challenge has", "challengeItemType", [&](Platform::Json& l) { l[0] = entry("Jump", 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built again for each case so that changes do not pile up. It is read once unchanged
        // first, which leaves the change as the only possible cause of the error.
        Platform::Json list = {entry("CompleteLevel", 3), entry("Push", 5), entry("GotoLevel", 2)};
        EXPECT_NO_THROW(
            DailyChallengeData::Read(ContentReader("daily_challenge.json", {{"dailyChallengeInfos", list}})));
        c.change(list);
        // Caught by hand instead of with EXPECT_THROW, because the message has to name the field
        // at fault. Reaching ADD_FAILURE means that nothing was thrown.
        try {
            DailyChallengeData::Read(ContentReader("daily_challenge.json", {{"dailyChallengeInfos", list}}));
            ADD_FAILURE() << "read without a fault";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
