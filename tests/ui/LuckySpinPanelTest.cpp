/*
 * Checks the lucky spin panel together with the rules that choose its prizes, the wheel that shows
 * them and the pop-up that hands them over. The rules settle a prize when the spin starts, the
 * wheel then turns to that segment, and the claim pays gold out through flying coins. Most tests
 * fix the first result with Land, open the panel, press a spin button and step past the spin. The
 * rules and the config belong to the GameManager, so changes made there reach the panel under
 * test.
 */
#include <gtest/gtest.h>

#include "meta/luckyspin/LuckySpin.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiLabel.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/luckyspin/LuckySpinUIPanel.h"
#include "ui/luckyspin/LuckySpinWheel.h"
#include "ui/reward/ParticleAttractorManager.h"

using namespace Doll;
using Platform::AdOutcome;

namespace {

class LuckySpinPanel : public DollTest::ScreensFixture {
protected:
    LuckySpinUIPanel& Panel() { return *Ui().luckySpinPanel; }
    LuckySpin& Rules() { return *GameManager::Instance()->luckySpin; }
    Config& Tuning() { return GameManager::Instance()->config; }
    // Both parts are needed: a button can be hidden by an inactive parent, or be on screen and
    // still refuse touches.
    bool Live(const Platform::ObjRef<Platform::UiButton>& b) { return b->gameObject()->activeInHierarchy() && b->interactable; }

    void Open() {
        Panel().SetOpen(0);
        SettlePanels();
    }
    // The wheel's spin played out.
    void SpinOut() { StepSeconds(Panel().luckyWheel->spinDuration + 0.2f); }
    // Fixes the result of the first spin only, so it has to be called before any spin is made.
    void Land(int segment) {
        Tuning().IsGetSpecialFirstSpin = true;
        Tuning().firstSpinResult = segment;
    }
};

// Gold prizes wait in prizeGold from the start of the spin until the claim: 500 while the wheel
// turns, then 0 once the coins have landed and the profile holds 500 more.
TEST_F(LuckySpinPanel, TheWheelStopsOnTheSegmentTheRulesChoseAndThatSegmentIsPaid) {
    Land(4);  // gold 500
    Open();
    ASSERT_TRUE(Live(Panel().spinButFree));
    const int before = Profile().gold;
    EXPECT_TRUE(Press(Panel().spinButFree->gameObject()));
    EXPECT_FALSE(Press(Panel().spinButFree->gameObject())) << "a second press starts no second spin";
    EXPECT_FALSE(Live(Panel().backBut));
    EXPECT_EQ(Rules().profile().TotalSpinCount, 1);
    EXPECT_EQ(Rules().profile().prizeGold, 500) << "won, and saved, as the spin starts";
    SpinOut();
    // Read from the wheel itself, so the picture is compared with the result and not just the
    // rules with themselves.
    EXPECT_EQ(Panel().luckyWheel->SegmentUnderPointer(), 4);
    ASSERT_TRUE(Ui().receivePanel->IsVisible());
    EXPECT_EQ(Ui().receivePanel->txtNumReceive->text(), "+500");
    EXPECT_TRUE(Live(Panel().spinButVideo)) << "the video spin is offered during the cooldown";
    EXPECT_FALSE(Panel().spinButFree->gameObject()->activeInHierarchy());

    Ui().receivePanel->BtnClaimOnClick();
    StepSeconds(ParticleAttractorManager::kFlightSeconds + 0.2f);
    EXPECT_EQ(Profile().gold, before + 500);
    EXPECT_EQ(SavedGold(), before + 500);
    EXPECT_EQ(Rules().profile().prizeGold, 0);
    EXPECT_TRUE(Tracked().Has("LUCKY_SPIN_CLICK Type=Free Spin"));
}

// The hat is already in use when the pop-up appears; claiming then moves segment 1 on from Captain
// to Hard.
TEST_F(LuckySpinPanel, AWonHatIsWornBeforeThePopUpClosesAndTheSegmentShowsTheNextOne) {
    Land(1);  // Hat2: Captain
    Open();
    Press(Panel().spinButFree->gameObject());
    SpinOut();
    EXPECT_EQ(Profile().hatUse, HatType::Captain);
    EXPECT_EQ(Ui().receivePanel->idReceive, static_cast<int>(HatType::Captain));
    Ui().receivePanel->BtnClaimOnClick();
    EXPECT_EQ(Rules().ItemInfoList[1].hatType, HatType::Hard);
}

TEST_F(LuckySpinPanel, TheLastHatOfAClassWonTurnsItsSegmentIntoItsReplacementOnceTheWheelStops) {
    // With Captain owned beforehand, segment 1 offers Hard, the last of its class. Winning that
    // leaves no hat to show, and the segment turns into 300 gold.
    Profile().hats[static_cast<size_t>(HatType::Captain)] = 1;
    Land(1);
    Open();
    ASSERT_EQ(Rules().ItemInfoList[1].hatType, HatType::Hard);
    LuckySpinRewardItemUI& segment = *Panel().luckyWheel->rewardViews[1];
    Press(Panel().spinButFree->gameObject());
    // Checked in mid-spin: the rules have already given the hat away, but the segment must not
    // change under the turning wheel.
    EXPECT_TRUE(segment.costumeBar->activeSelf()) << "the wheel turns to the hat it shows";
    SpinOut();
    EXPECT_EQ(Profile().hatUse, HatType::Hard);
    Ui().receivePanel->BtnClaimOnClick();
    EXPECT_TRUE(segment.goldBar->activeSelf());
    EXPECT_EQ(segment.goldCountTxt->text(), "+300");
    EXPECT_EQ(Rules().ItemInfoList[3].hatType, HatType::Plunger) << "another class keeps its hat";
}

// Skipped and failed videos must leave the spin count alone and both buttons usable, time after
// time, until a watched one starts the wheel.
TEST_F(LuckySpinPanel, AVideoThatPaysNothingLeavesTheButtonsAsTheyWere) {
    WaitForVideo();
    // Called on the rules directly, which uses up the free spin without turning the wheel.
    Rules().StartSpin(false);  // the free spin is used: the video spin is offered
    Open();
    struct Case {
        const char* name;
        AdOutcome outcome;
        bool spins;
    };
    for (const Case& c : {Case{"skipped", AdOutcome::Skip, false}, Case{"failed to show", AdOutcome::Fail, false},
                          Case{"skipped again", AdOutcome::Skip, false}, Case{"watched", AdOutcome::Complete, true}}) {
        SCOPED_TRACE(c.name);
        // Each round uses up an ad, so the next one has to be ready before the button is pressed.
        WaitForVideo();
        Ads().settings().autoOutcome = c.outcome;
        const int spins = Rules().profile().TotalSpinCount;
        ASSERT_TRUE(Live(Panel().spinButVideo)) << "the video button works again";
        EXPECT_TRUE(Press(Panel().spinButVideo->gameObject()));
        EXPECT_FALSE(Press(Panel().spinButVideo->gameObject())) << "no second video while one is asked for";
        StepSeconds(kVideoSeconds + 0.1f);
        EXPECT_EQ(Rules().profile().TotalSpinCount, spins + (c.spins ? 1 : 0));
        EXPECT_EQ(Panel().IsSpinRunning, c.spins);
        if (!c.spins) {
            EXPECT_TRUE(Live(Panel().spinButVideo));
            EXPECT_TRUE(Live(Panel().backBut));
        }
    }
    SpinOut();
    // One free and one video spin have been made by now, yet the day's count stands at 1.
    EXPECT_EQ(Rules().profile().SpinCountInDay, 1);
    EXPECT_TRUE(Tracked().Has("LUCKY_SPIN_CLICK Type=Video Spin"));
    EXPECT_TRUE(Tracked().Has("reward_complete REWARD_LUCKY_SPIN="));
}

TEST_F(LuckySpinPanel, TheCooldownShowsHoursMinutesAndSecondsWithoutDays) {
    struct Case {
        int seconds;
        const char* text;
    };
    // 599 s is 9 min 59 s. The last case is one day plus 3661 s, and only the 1 h 1 min 1 s beyond
    // the day is shown.
    for (const Case& c : {Case{0, "00:00:00"}, Case{599, "00:09:59"}, Case{86400 + 3661, "01:01:01"}})
        EXPECT_EQ(LuckySpinUIPanel::TimeFormat(c.seconds), c.text);
}

TEST_F(LuckySpinPanel, TheHomeButtonShowsPastItsLevelWithItsDotWhileTheFreeSpinWaits) {
    Tuning().IsLuckySpinView = true;
    Tuning().LuckySpinShowLevel = 2;
    HomeCanvas& home = *Ui().homeCanvas;
    // The show level itself is not enough: with 2 set, the button is off at level 2 and on at
    // level 3.
    for (int level : {2, 3}) {
        Profile().level = level;
        home.LuckySpinSetActive();
        EXPECT_EQ(home.btnLuckySpin->activeSelf(), level == 3) << level;
    }
    StepSeconds(0.1f);
    EXPECT_TRUE(home.notiLuckySpin->activeSelf());
    // Using the free spin must put the dot out and bring up the countdown, after a short step for
    // the button to follow.
    Rules().StartSpin(false);
    StepSeconds(0.1f);
    EXPECT_FALSE(home.notiLuckySpin->activeSelf());
    Platform::GameObject* countDown = Child(*home.btnLuckySpin, "CountDown");
    ASSERT_NE(countDown, nullptr);
    EXPECT_TRUE(countDown->activeSelf());
}

}  // namespace
