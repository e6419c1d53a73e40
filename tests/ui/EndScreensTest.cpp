/*
 * Checks what the win and lose panels pay, save and do next, with each way a rewarded video can
 * end. A test starts a run, opens the end screen through SetInfo with the result, gold and a third
 * number, and then calls the panel's button handlers directly. Gold travels as flying coins held
 * as pending by the ParticleAttractorManager, so many checks step past the flight time before
 * reading the profile. Losing also stops the time scale, which the tests follow until a revive or
 * a reload sets it back to 1.
 */
#include <gtest/gtest.h>

#include "game/flow/Level.h"
#include "game/runners/Player.h"
#include "platform/loop/Time.h"
#include "platform/ui/UiLabel.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/end/LosePanel.h"
#include "ui/end/WinPanel.h"
#include "ui/framework/Confetti.h"
#include "ui/reward/ParticleAttractorManager.h"

using namespace Doll;
using Platform::AdOutcome;

namespace {

class EndScreens : public DollTest::ScreensFixture {
protected:
    EndGameCanvas& End() { return *Ui().endGameCanvas; }
    WinPanel& Win() { return *End().win_panel; }
    LosePanel& Lose() { return *End().lose_panel; }

    // Waits for a video to be ready as well, so that a later request ends by the chosen outcome
    // and not for lack of an ad.
    void StartRun() {
        Game().Play();
        WaitForVideo();
    }
    // Every ad shown from now on ends this way.
    void AdsEndAs(AdOutcome outcome) { Ads().settings().autoOutcome = outcome; }
    // Long enough for a video to end and the coins it pays to land.
    void AfterVideoAndCoins() { StepSeconds(kVideoSeconds + ParticleAttractorManager::kFlightSeconds + 0.3f); }
};

// With 40 gold won, a watched video pays 120 and leaves nothing for the continue button; a skipped
// or failed one pays nothing, and the continue button then pays the plain 40.
TEST_F(EndScreens, WinPaysTheGoldOnceTripledOnlyForAWatchedVideo) {
    struct Case {
        const char* name;
        AdOutcome outcome;
        int paid;
        bool tracked;
    };
    for (const Case& c : {Case{"watched", AdOutcome::Complete, 120, true}, Case{"skipped", AdOutcome::Skip, 40, false},
                          Case{"failed to show", AdOutcome::Fail, 40, false}}) {
        SCOPED_TRACE(c.name);
        StartRun();
        const int before = Profile().gold;
        const int levelBefore = Profile().level;
        End().SetInfo(true, 40, 3);
        SettlePanels();
        // Set before X3 asks for the video, since the outcome is taken from the ad settings.
        AdsEndAs(c.outcome);
        Win().X3();
        EXPECT_FALSE(Win().btX3->activeSelf()) << "x3 is asked once per panel";
        AfterVideoAndCoins();
        // Before continuing, only the watched case has paid: 120 there, 0 in the other two.
        EXPECT_EQ(Profile().gold, before + (c.paid == 120 ? 120 : 0));
        Win().NoThank();
        StepSeconds(ParticleAttractorManager::kFlightSeconds + 0.1f);
        EXPECT_EQ(Profile().gold, before + c.paid);
        EXPECT_EQ(SavedGold(), before + c.paid);
        EXPECT_EQ(Tracked().Has("reward_complete ad_place=end_x3"), c.tracked);
        EXPECT_FALSE(End().IsVisible());
        EXPECT_EQ(Profile().level, levelBefore + 1);
        ASSERT_TRUE(StepUntilLevelLoaded());
        // The lines pile up over the cases; without this, the watched case's reward line would be
        // found in the skipped one.
        Tracked().lines.clear();
    }
}

TEST_F(EndScreens, ContinueWhileTheTripledCoinsFlyPaysNothingMore) {
    StartRun();
    const int before = Profile().gold;
    End().SetInfo(true, 40, 0);
    AdsEndAs(AdOutcome::Complete);
    Win().X3();
    // Stops at the first moment the coins are pending, so the presses below fall within their
    // flight.
    StepUntil([&] { return ParticleAttractorManager::Instance()->pendingGold() > 0; });
    EXPECT_EQ(ParticleAttractorManager::Instance()->pendingGold(), 120);
    // Pressed twice on purpose: neither press may add gold, and the level may go up by one only.
    Win().NoThank();
    Win().NoThank();
    StepSeconds(2.0f);
    EXPECT_EQ(Profile().gold, before + 120);
    EXPECT_EQ(Profile().level, 1);
}

// With no gold there are no coins to wait for, so loading begins in the same call, without a
// single step.
TEST_F(EndScreens, ContinueWithNoGoldMovesOnAtOnce) {
    StartRun();
    End().SetInfo(true, 0, 0);
    Win().NoThank();
    EXPECT_TRUE(Game().isLoading());
    EXPECT_EQ(Profile().level, 1);
    EXPECT_FALSE(End().IsVisible());
    EXPECT_EQ(ParticleAttractorManager::Instance()->pendingGold(), 0);
}

TEST_F(EndScreens, GoldInFlightIsCreditedAndSavedWhenTheGameStops) {
    StartRun();
    const int before = Profile().gold;
    End().SetInfo(true, 40, 0);
    Win().NoThank();
    ASSERT_EQ(ParticleAttractorManager::Instance()->pendingGold(), 40);
    // Losing focus must settle the 40 pending gold into the save without any time passing.
    engine_->SetFocus(false);
    EXPECT_EQ(SavedGold(), before + 40);
    engine_->SetFocus(true);
    // Long enough for the coins to land, which must move the level on but not credit the 40 again.
    StepSeconds(1.5f);
    EXPECT_EQ(Profile().gold, before + 40) << "the landing coins credit nothing twice";
    EXPECT_EQ(Profile().level, 1) << "and the win still goes on when they land";
}

// Only a watched video sets time going again and hides the panel; after a skip or a failure the
// world stays frozen and the panel stays up for a retry.
TEST_F(EndScreens, LoseFreezesTheWorldUntilAWatchedVideoRevives) {
    struct Case {
        const char* name;
        AdOutcome outcome;
        bool revived;
    };
    for (const Case& c : {Case{"watched", AdOutcome::Complete, true}, Case{"skipped", AdOutcome::Skip, false},
                          Case{"failed to show", AdOutcome::Fail, false}}) {
        SCOPED_TRACE(c.name);
        StartRun();
        End().SetInfo(false, 0, 0);
        EXPECT_FALSE(Win().gameObject()->activeSelf());
        EXPECT_TRUE(Lose().gameObject()->activeSelf());
        EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
        EXPECT_TRUE(Tracked().Has("level_fail 0 0"));
        // The panel must reach its shown state at time scale 0, so its entrance cannot run on
        // scaled time.
        SettlePanels();  // the panel comes in over the frozen world
        EXPECT_EQ(End().UiElement()->state(), Platform::UiPanelState::Shown);
        AdsEndAs(c.outcome);
        Lose().Revive();
        StepSeconds(kVideoSeconds + 0.3f);
        EXPECT_EQ(Platform::Time::timeScale(), c.revived ? 1.0f : 0.0f);
        EXPECT_EQ(End().IsVisible(), !c.revived);
        EXPECT_EQ(Tracked().Has("reward_complete ad_place=revive"), c.revived);
        // A revive that did not happen can be asked for again; then the run is retried.
        if (!c.revived) Lose().Retry();
        ASSERT_TRUE(StepUntilLevelLoaded());
        EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
        Tracked().lines.clear();
    }
}

TEST_F(EndScreens, RetryReloadsTheLevelOnceHoweverOftenItIsPressed) {
    StartRun();
    End().SetInfo(false, 0, 0);
    // Kept only to compare addresses later; it must not be dereferenced once the level has been
    // reloaded.
    const Level* before = Game().currentLevel.Get();
    Lose().Retry();
    Lose().Retry();
    EXPECT_FALSE(End().IsVisible());
    ASSERT_TRUE(StepUntilLevelLoaded());
    Step(2);
    EXPECT_NE(Game().currentLevel.Get(), before);
    // Two presses must still leave a single level in the scene, and a retry does not raise the
    // player's level.
    EXPECT_EQ(Platform::FindObjectsOfType<Level>().size(), 1u);
    EXPECT_EQ(Profile().level, 0);
}

TEST_F(EndScreens, TheWinPanelShowsTheRunsKillsAndGold) {
    StartRun();
    // Set on the player before SetInfo, which is when the panel takes its figures.
    Game().player->playerinfo.numberNPCKilled = 3;
    End().SetInfo(true, 75, 2);
    EXPECT_EQ(Win().numNPCKilledText->text(), "3");
    EXPECT_EQ(Win().txgold->text(), "75");
    EXPECT_TRUE(Tracked().Has("level_completed 0 0"));
    EXPECT_TRUE(End().fx->playing());
}

}  // namespace
