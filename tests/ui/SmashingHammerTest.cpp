/*
 * Plays the hammer stage that follows certain wins, from the win panel through the hits and their
 * prize pop-ups to the stage's closing. The tests press the canvas and panel buttons, then compare
 * the stage's hit count and prize lists with the profile and with what was written to the prefs
 * database. The first hit is free and the later ones cost a video. Hits, videos and claims take
 * game time, so each press is followed by enough stepped seconds for its effect to land.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/minigames/hammer/SmashingHammerController.h"
#include "platform/ui/UiButton.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/end/WinPanel.h"
#include "ui/minigames/SmashingHammerCanvas.h"
#include "ui/reward/ParticleAttractorManager.h"

using namespace Doll;
using Platform::AdOutcome;
using Type = RewardSmashingHammerType;

namespace {

class SmashingHammer : public DollTest::ScreensFixture {
protected:
    // The base set-up comes first because the flags below are written into the config of the
    // GameManager instance, which has to exist by then.
    void SetUp() override {
        DollTest::ScreensFixture::SetUp();
        Config& config = GameManager::Instance()->config;
        config.isSmashingHammerView = true;
        config.showInterClosePopup = true;
        AdManager().SetNextInterTime(0.0f);  // every interstitial asked for is shown
    }
    SmashingHammerController& Stage() { return *Game().smashingHammerController; }
    SmashingHammerCanvas& Canvas() { return *Ui().smashingHammerPanel; }
    // Reads the database file and not the profile, so it proves that the level was written out.
    // With no row it gives -1, which matches no level expected here.
    int SavedLevel() {
        const auto rows = DollTest::QuerySqlite(data_.path() / "prefs.sqlite3", "SELECT value FROM prefs WHERE key = 'level'");
        return rows.empty() ? -1 : std::stoi(rows[0][0]);
    }
    // Counts tracked lines equal to this exact text, so the spelling must stay the same as in the
    // event that is sent.
    int Interstitials() const {
        return static_cast<int>(std::count(tracker_->lines.begin(), tracker_->lines.end(), "insterstitial_watched"));
    }
    // Wins stored level `level` (shown as level + 1) and continues from the win panel.
    void WinAndContinue(int level) {
        Profile().level = level;
        Game().Play();
        WaitForVideo();
        Ui().endGameCanvas->SetInfo(true, 0, 1);
        // The win panel has to be up before its button is pressed, and the second settling lets
        // whatever the press opened finish appearing.
        SettlePanels();
        Ui().endGameCanvas->win_panel->NoThank();
        SettlePanels();
    }
    // One hit played out to its prize, and the prize claimed.
    void HitAndClaim() {
        Canvas().BtnSmashOnClick();
        // Covers a whole video and the hit after it, so the helper suits a free hit and a paid one
        // alike.
        StepSeconds(kVideoSeconds + 2.5f);
        // A failed ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(Ui().receivePanel->IsVisible());
        Ui().receivePanel->BtnClaimOnClick();
        StepSeconds(ParticleAttractorManager::kFlightSeconds + 0.2f);
    }
    // Only adds skins and takes none away, so ownership builds up over repeated calls.
    void Own(SkinType type, std::initializer_list<int> indices) {
        for (int i : indices) Profile().OwnedList(type)[static_cast<size_t>(i)] = 1;
    }
};

TEST_F(SmashingHammer, PrizesAreGoldThenABodyBeforeAHatThenGold) {
    Profile().level = 4;  // level 5 as shown: both 2-video bodies are offered
    struct Case {
        const char* what;
        std::initializer_list<int> bodies, hats;
        Type second;
    };
    // The order of the rows matters, since owned skins stay from one row to the next: the third
    // row still has bodies 1 and 2 from the second.
    const Case cases[] = {
        {"a 2-video body left", {}, {}, Type::Body2},
        {"every 2-video body owned", {1, 2}, {}, Type::Hat2},
        {"every 2-video body and hat owned", {1, 2}, {0, 1, 2}, Type::Gold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Own(SkinType::Body, c.bodies);
        Own(SkinType::Hat, c.hats);
        // Fills two lists that run side by side: for gold the id is the amount, such as 5000, and
        // for a body it is the skin's index.
        Stage().GetLstRwd();
        EXPECT_EQ(Stage().lstType[0], Type::Gold);
        EXPECT_EQ(Stage().lstIdRwd[0], 5000);
        EXPECT_EQ(Stage().lstType[1], c.second);
        if (c.second == Type::Gold) EXPECT_EQ(Stage().lstIdRwd[1], 10000);
        // Both bodies are still free in this row and either may be offered, so the check accepts
        // both.
        if (c.second == Type::Body2) EXPECT_TRUE(Stage().lstIdRwd[1] == 1 || Stage().lstIdRwd[1] == 2);
        EXPECT_EQ(Stage().lstType[2], Type::Body3) << "a 3-video body is still left";
    }
}

TEST_F(SmashingHammer, OnlyListedWinsOpenTheStageAndTheNextLevelIsSavedFirst) {
    // Stored level 4 is shown as 5 and opens the stage; stored level 3 is shown as 4 and does not.
    for (int level : {4, 3}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(StepUntilLevelLoaded());
        // Drops events from the round before, so the interstitials counted below belong to this
        // win alone.
        tracker_->lines.clear();
        WinAndContinue(level);
        const bool listed = level + 1 == 5;
        EXPECT_EQ(Canvas().IsVisible(), listed);
        EXPECT_EQ(SavedLevel(), level + 1) << "saved before anything is won";
        if (!listed) continue;
        EXPECT_EQ(Interstitials(), 0) << "the win panel leaves the interstitial to the stage";
        const int gold = Profile().gold;
        HitAndClaim();
        EXPECT_EQ(Profile().gold, gold + 5000);
        StepSeconds(1.6f);  // the continue button comes back
        Canvas().BtnContinueClick();
        StepSeconds(0.3f);
        EXPECT_EQ(Interstitials(), 1);
        EXPECT_EQ(Profile().level, level + 1) << "closing the stage does not advance again";
    }
}

// The level is already saved as won when the stage opens, so a gold prize left unclaimed in its pop-up (the game
// stopped there) would never come back: it is the player's, saved, as soon as it is won; the claim only shows it.
TEST_F(SmashingHammer, AGoldPrizeIsSavedWhenWonAndTheClaimPaysNothingMore) {
    WinAndContinue(4);
    ASSERT_TRUE(Canvas().IsVisible());
    const int gold = Profile().gold;
    // Store and profile must agree before the hit; only then is the 5000 found below the prize
    // itself.
    ASSERT_EQ(SavedGold(), gold);
    Canvas().BtnSmashOnClick();
    StepSeconds(2.5f);
    ASSERT_TRUE(Ui().receivePanel->IsVisible());
    EXPECT_EQ(SavedGold(), gold + 5000) << "before the claim";
    Ui().receivePanel->BtnClaimOnClick();
    StepSeconds(ParticleAttractorManager::kFlightSeconds + 0.2f);
    EXPECT_EQ(Profile().gold, gold + 5000);
    EXPECT_EQ(SavedGold(), gold + 5000);
}

TEST_F(SmashingHammer, PaidHitsIgnorePressesWhileTheirVideoIsAskedAndStopAtTheThirdPrize) {
    WinAndContinue(4);
    ASSERT_TRUE(Canvas().IsVisible());
    HitAndClaim();
    ASSERT_EQ(Stage().numSmash, 1);
    // Set after the free hit, so that the first paid hit is the one whose video is skipped.
    Ads().settings().autoOutcome = AdOutcome::Skip;
    StepSeconds(0.6f);
    WaitForVideo();
    Canvas().BtnSmashOnClick();
    EXPECT_TRUE(Canvas().videoAsked());
    EXPECT_FALSE(Canvas().btnSmash->interactable);
    StepSeconds(kVideoSeconds + 0.2f);
    EXPECT_EQ(Stage().numSmash, 1) << "a skipped video hits nothing";
    EXPECT_TRUE(Canvas().btnSmash->interactable);

    Ads().settings().autoOutcome = AdOutcome::Complete;
    // Each round presses three times but may raise the count by one only: from 1 to 2, then from 2
    // to 3.
    for (int paid = 2; paid <= 3; ++paid) {
        WaitForVideo();
        Canvas().BtnSmashOnClick();
        Canvas().BtnSmashOnClick();  // while the video is asked for
        StepSeconds(kVideoSeconds + 0.1f);
        Canvas().BtnSmashOnClick();  // while the hit runs
        StepSeconds(2.5f);
        EXPECT_EQ(Stage().numSmash, paid);
        Ui().receivePanel->BtnClaimOnClick();
        StepSeconds(ParticleAttractorManager::kFlightSeconds + 0.2f);
    }
    EXPECT_FALSE(Canvas().IsVisible()) << "the third claim closes the stage";
    // Closing the stage moves the game on, so the next level is either still loading or soon
    // loaded.
    EXPECT_TRUE(Game().isLoading() || StepUntilLevelLoaded());
    // Asks the stage directly, past the canvas and its button, so the limit of three must hold in
    // the controller too.
    EXPECT_FALSE(Stage().Hit()) << "no fourth prize";
}

}  // namespace
