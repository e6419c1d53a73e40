#include <gtest/gtest.h>

#include "model/data/PreferenceKeys.h"
#include "tests/meta/daily/DailyFixture.h"

using namespace Doll;
using Platform::PlayerPrefs;

namespace {

class DailyReward : public DollTest::DailyFixture {};

// Visits across midnight and a device clock moved back and forth: at each one, is a day offered, and which.
TEST_F(DailyReward, EachCalendarDayOffersOneRewardHoweverTheClockMoves) {
    struct Visit {
        const char* what;
        int day, minute;
        int offered;  // the day of the week offered, -1 for none
    };
    const Visit visits[] = {
        {"first start, a minute to midnight", 0, 1439, 0},
        {"again before midnight", 0, 1439, -1},
        {"midnight", 1, 0, 1},
        {"later that day", 1, 720, -1},
        {"clock set back a week", -6, 600, -1},
        {"clock put right the same day", 1, 780, -1},
        {"the next midnight", 2, 0, 2},
        {"clock set forward a month: one day", 32, 600, 3},
        {"clock put right again", 2, 700, -1},
        {"the next real day is not blocked", 3, 60, 4},
        {"and only once", 3, 90, -1},
        {"clock forward to the month's day again", 32, 700, -1},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(v.what);
        SetClock(v.day, v.minute);
        auto p = Start();
        DailyRewardProfile& daily = p->DailyRewardProfile;
        const bool offered = daily.OfferDay();
        EXPECT_EQ(offered ? daily.ClaimDayReward : -1, v.offered);
        if (offered) {
            const int gold = p->gold;
            const SkinReward paid = daily.Claim();
            EXPECT_NE(paid.type, RewardItemType::None);
            if (paid.type == RewardItemType::Gold || paid.type == RewardItemType::GoldReplace)
                EXPECT_EQ(p->gold, gold + paid.value);
        }
        p->SaveData();
    }
}

TEST_F(DailyReward, AClaimIsSavedWithItsRewardAndTakenOnce) {
    SetClock(0, 600);
    auto p = Start();
    DailyRewardProfile& daily = p->DailyRewardProfile;
    ASSERT_TRUE(daily.OfferDay());
    ASSERT_EQ(daily.Today().type, RewardItemType::Gold);
    const int gold = p->gold;
    const int pays = daily.Today().value;
    EXPECT_TRUE(daily.CanClaim());
    daily.Claim();
    EXPECT_FALSE(daily.CanClaim());
    EXPECT_EQ(daily.Claim().type, RewardItemType::None) << "a second claim pays nothing";
    EXPECT_EQ(p->gold, gold + pays);

    // Quitting the moment after the claim, before any other save: the store has the claim and its gold.
    auto q = Start();
    EXPECT_TRUE(q->DailyRewardProfile.DayClaimed);
    EXPECT_EQ(q->gold, gold + pays);
    EXPECT_FALSE(q->DailyRewardProfile.OfferDay());

    // A skin day: the skin is owned and worn, saved with the claim.
    SetClock(1, 600);
    auto r = Start();
    ASSERT_TRUE(r->DailyRewardProfile.OfferDay());
    const SkinReward today = r->DailyRewardProfile.Today();
    ASSERT_EQ(today.type, RewardItemType::Hat) << "the shipped week's second day is a hat";
    r->DailyRewardProfile.Claim();
    auto s = Start();
    EXPECT_TRUE(s->Owns(SkinType::Hat, today.value));
    EXPECT_EQ(static_cast<int>(s->hatUse), today.value);
    EXPECT_TRUE(s->DailyRewardProfile.DayClaimed);
}

TEST_F(DailyReward, TodaysSkinBoughtElsewhereIsDrawnAgainBeforeItIsOffered) {
    SetClock(0, 600);
    auto p = Start();
    DailyRewardProfile& daily = p->DailyRewardProfile;
    daily.ClaimDayReward = 1;  // the hat day, unclaimed
    const SkinReward drawn = daily.Today();
    ASSERT_EQ(drawn.type, RewardItemType::Hat);
    p->UnlockSkin(SkinType::Hat, drawn.value, 0);  // bought in the shop
    ASSERT_TRUE(daily.OfferDay());
    const SkinReward offered = daily.Today();
    EXPECT_FALSE(offered.type == RewardItemType::Hat && offered.value == drawn.value);
    if (offered.type == RewardItemType::Hat) EXPECT_FALSE(p->Owns(SkinType::Hat, offered.value));
    // With every hat owned, the day pays its gold instead.
    p->OwnedList(SkinType::Hat).assign(kHatKinds, 1);
    const int gold = p->gold;
    const SkinReward paid = daily.Claim();
    EXPECT_EQ(paid.type, RewardItemType::GoldReplace);
    EXPECT_EQ(p->gold, gold + week_.DailyRewardInfos[1].goldReplace);
}

TEST_F(DailyReward, AfterTheSeventhDayANewWeekBegins) {
    SetClock(0, 600);
    auto p = Start();
    p->DailyRewardProfile.ClaimDayReward = 6;
    p->DailyRewardProfile.DayClaimed = true;
    p->SaveData();
    SetClock(1, 600);
    auto q = Start();
    ASSERT_TRUE(q->DailyRewardProfile.OfferDay());
    EXPECT_EQ(q->DailyRewardProfile.ClaimDayReward, 0);
    EXPECT_FALSE(q->DailyRewardProfile.DayClaimed);
    EXPECT_EQ(q->DailyRewardProfile.lstItemClaimedType.size(), 7u);
}

TEST_F(DailyReward, ADayNoneCanClaimLeavesTheWayOut) {
    // The week's kinds are checked at load: a kind a day cannot pay is refused.
    Platform::Json json = Platform::Json::parse(R"({"DailyRewardInfos": []})");
    for (int d = 0; d < DailyRewardData::kDays; ++d)
        json["DailyRewardInfos"].push_back({{"RewardItemType", d == 3 ? "Gems" : "Gold"},
                                            {"gold", 10},
                                            {"numRwdHat", 0},
                                            {"numRwdBody", 0},
                                            {"goldReplace", 0}});
    EXPECT_THROW(DailyRewardData::Read(ContentReader("daily_reward.json", json)), ContentError);
    // Without a week to pay from, the day cannot be claimed (the panel then offers its close button).
    ProfileContent none;
    PlayerProfile bare(ProfileLimits{}, none);
    bare.LoadData();
    EXPECT_TRUE(bare.DailyRewardProfile.OfferDay());
    EXPECT_FALSE(bare.DailyRewardProfile.CanClaim());
    EXPECT_EQ(bare.DailyRewardProfile.Claim().type, RewardItemType::None);
}

TEST_F(DailyReward, ASessionOpenOverMidnightGetsTheNewDayAndItsChallenges) {
    SetClock(0, 1438);
    auto p = Start();
    ASSERT_TRUE(p->DailyRewardProfile.OfferDay());
    p->DailyRewardProfile.Claim();
    p->DailyChallengeProfile.lstChallengeClaimed = {1, 1, 1};
    EXPECT_FALSE(p->CheckDayTurn()) << "still the same day";
    SetClock(1, 1);
    EXPECT_TRUE(p->CheckDayTurn());
    EXPECT_FALSE(p->CheckDayTurn()) << "the day turns once";
    EXPECT_EQ(p->DailyChallengeProfile.lstChallengeClaimed, (std::vector<int>{0, 0, 0})) << "three new challenges";
    ASSERT_TRUE(p->DailyRewardProfile.OfferDay());
    EXPECT_EQ(p->DailyRewardProfile.ClaimDayReward, 1);

    // Regaining focus re-reads the reward: the day after, a new day with new challenges.
    p->DailyRewardProfile.Claim();
    p->DailyChallengeProfile.lstChallengeClaimed = {1, 1, 1};
    p->SaveData();  // focus lost
    p->ReadDailyAgain();
    EXPECT_FALSE(p->CheckNextDay()) << "focus back the same day";
    EXPECT_FALSE(p->DailyRewardProfile.OfferDay());
    SetClock(2, 1);
    p->ReadDailyAgain();
    EXPECT_TRUE(p->CheckNextDay());
    EXPECT_EQ(p->DailyChallengeProfile.lstChallengeClaimed, (std::vector<int>{0, 0, 0}));
    ASSERT_TRUE(p->DailyRewardProfile.OfferDay());
    EXPECT_EQ(p->DailyRewardProfile.ClaimDayReward, 2);
}

// A save moves the next-day time on to the coming midnight: a new day found at a start or at focus regained is
// still offered when the game is saved and reads the store again before the home screen offers it.
TEST_F(DailyReward, ANewDaySavedBeforeItIsOfferedIsStillOffered) {
    SetClock(0, 600);
    auto first = Start();
    ASSERT_TRUE(first->DailyRewardProfile.OfferDay());
    first->DailyRewardProfile.Claim();
    struct Case {
        const char* what;
        bool quit;  // else sent to the background and back
    };
    int day = 0;
    for (const Case& c : {Case{"focus lost and regained", false}, Case{"quit and started again", true}}) {
        SCOPED_TRACE(c.what);
        SetClock(++day, 600);
        auto p = Start();
        ASSERT_TRUE(p->CheckNextDay());
        p->SaveData();
        SetClock(day, 605);
        if (c.quit)
            p = Start();
        else
            p->ReadDailyAgain();
        DailyRewardProfile& daily = p->DailyRewardProfile;
        ASSERT_TRUE(daily.OfferDay());
        EXPECT_EQ(daily.ClaimDayReward, day);
        EXPECT_NE(daily.Claim().type, RewardItemType::None);
        EXPECT_FALSE(daily.OfferDay()) << "once";
        p->SaveData();
    }
}

TEST_F(DailyReward, ItIsOfferedFromItsLevelOnWhileTheSwitchIsOn) {
    struct Case {
        int level;
        bool view;
        bool shown;
    };
    auto p = Start();
    for (const Case& c : {Case{4, true, false}, Case{5, true, true}, Case{12, false, false}}) {
        p->level = c.level;
        EXPECT_EQ(p->DailyRewardProfile.CheckShow(c.view, 5), c.shown) << "level " << c.level;
    }
}

}  // namespace
