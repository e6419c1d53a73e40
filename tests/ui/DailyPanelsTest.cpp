/*
 * Drives the daily reward, the daily challenges and the leaderboard through button presses and
 * stepped time. Each test sets the profile first and then shows the screen, since the panels are
 * checked against what the profile held at that moment. Payments are checked both in the live
 * profile and in the saved data, because the animations that follow a claim must not decide
 * whether it counts.
 */
#include <gtest/gtest.h>

#include "tests/ui/ScreensFixture.h"

using namespace Doll;

namespace {

class DailyPanels : public DollTest::ScreensFixture {
protected:
    // Gives null for an unset reference, so a missing button reaches Press as null and is not
    // dereferenced here.
    static Platform::GameObject* Of(const Platform::ObjRef<Platform::UiButton>& b) {
        return b ? b->gameObject() : nullptr;
    }
};

TEST_F(DailyPanels, ANewDaysRewardIsOfferedOnTheHomeScreenAndClaimedOnce) {
    Profile().level = 6;
    ShowHome();
    DailyRewardPanel& panel = *Ui().DailyRewardCanvas;
    EXPECT_TRUE(Shown(Home().notiDailyReward));
    SettlePanels();
    ASSERT_TRUE(panel.IsVisible()) << "the first home screen of the day offers the reward";
    EXPECT_FALSE(Home().IsVisible());
    EXPECT_FALSE(Of(panel.btnClose)->activeSelf()) << "left only by claiming";
    const int gold = Profile().gold;
    // Gold and the day's value are read before the press, so the expected sum does not depend on
    // what claiming changes in the profile.
    const int pays = Profile().DailyRewardProfile.Today().value;
    ASSERT_TRUE(Press(Of(panel.claimBtn)));
    EXPECT_EQ(Profile().gold, gold + pays);
    EXPECT_EQ(SavedGold(), gold + pays) << "saved with the claim, before the coins land";
    EXPECT_FALSE(Press(Of(panel.claimBtn))) << "claimed once";
    StepSeconds(DailyRewardPanel::kCloseAfterClaim + 0.7f);
    EXPECT_FALSE(panel.IsVisible());
    EXPECT_TRUE(Home().IsVisible());
    EXPECT_FALSE(Shown(Home().notiDailyReward));
    // The button shows the claimed week, which can now be closed.
    ASSERT_TRUE(Press(Home().btnDailyReward.Get()));
    SettlePanels();
    ASSERT_TRUE(panel.IsVisible());
    EXPECT_TRUE(Of(panel.btnClose)->activeSelf());
    ASSERT_TRUE(Press(Of(panel.btnClose)));
    SettlePanels();
    EXPECT_TRUE(Home().IsVisible());
}

TEST_F(DailyPanels, ACompleteChallengeLightsItsDotAndIsClaimedFromThePanel) {
    Profile().level = 1;
    ShowHome();
    EXPECT_FALSE(Shown(Home().notiDailyChallenge));
    DailyChallengeProfile& c = Profile().DailyChallengeProfile;
    ASSERT_EQ(c.Count(), 3);
    // The second of the day complete, the first just begun.
    c.lstChallengeType = {static_cast<int>(ChallengeItemType::Push), static_cast<int>(ChallengeItemType::CompleteLevel),
                          static_cast<int>(ChallengeItemType::FinishTop3)};
    // Read by column with the lists around it: 3 of 10, 1 of 1 and 0 of 2, so only the middle
    // challenge can be claimed.
    c.lstChallengeTarget = {10, 1, 2};
    c.lstChallengeCollect = {3, 1, 0};
    // The lists were written straight into the profile, so the home screen is shown again before
    // its dot is read.
    ShowHome();
    EXPECT_TRUE(Shown(Home().notiDailyChallenge));
    ASSERT_TRUE(Press(Home().btnDailyChallenge.Get()));
    SettlePanels();
    DailyChallengeCanvas& panel = *Ui().dailyChallengeCanvas;
    ASSERT_TRUE(panel.IsVisible());
    EXPECT_TRUE(Tracked().Has("open_dailychallenge ="));
    const DailyChallengeItem& row = panel.dailyChallengeItem[1];
    EXPECT_FALSE(Press(Of(panel.dailyChallengeItem[0].btnClaim))) << "not complete: the grey button takes no touch";
    const int gold = Profile().gold;
    ASSERT_TRUE(Press(Of(row.btnClaim)));
    EXPECT_EQ(Profile().gold, gold + row.reward);
    EXPECT_EQ(SavedGold(), gold + row.reward);
    EXPECT_TRUE(Shown(row.tick));
    EXPECT_FALSE(Of(row.btnClaim)->activeSelf());
    ASSERT_TRUE(Press(Of(panel.btnClose)));
    SettlePanels();
    EXPECT_TRUE(Home().IsVisible());
    EXPECT_FALSE(Shown(Home().notiDailyChallenge));
}

// Follows the stars through one run: 40 held plus 3 won gives 43, and the video adds the same 3
// again for 46. Continue is pressed while the extra stars are still in flight, so the total must
// not depend on their landing.
TEST_F(DailyPanels, TheBoardsDoubledStarsSurviveAnEarlyContinue) {
    LeaderBoardCanvas& board = *Ui().leaderBoardCanvas;
    Profile().LeaderBoardProfile.rank = 57;
    Profile().LeaderBoardProfile.numStar = 40;
    WaitForVideo();
    board.SetInfo(true, 80, 1.0f, 1);  // first place: 3 stars
    SettlePanels();
    EXPECT_EQ(Profile().LeaderBoardProfile.numStar, 43) << "the run's stars are the player's at once";
    ASSERT_TRUE(StepUntil([&] { return board.btnContinue->interactable && board.btnX2->interactable; }, 60 * 12));
    StepSeconds(2.2f);
    // Rank 57 less the three rivals passed gives 54.
    EXPECT_EQ(Profile().LeaderBoardProfile.rank, 54) << "past the three rivals of 41 to 43 stars";
    ASSERT_TRUE(Press(Of(board.btnX2)));
    EXPECT_FALSE(Press(Of(board.btnX2))) << "the double is offered once";
    StepSeconds(kVideoSeconds + 0.3f);  // the reward lands; the doubled stars start to fly
    EXPECT_TRUE(Tracked().Has("reward_complete ad_place=end_x2Star"));
    ASSERT_TRUE(Press(Of(board.btnContinue)));
    EXPECT_EQ(Profile().LeaderBoardProfile.numStar, 46);
    // The stored preference must agree with the profile at once; -1 would show that nothing was
    // written.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("Lb_Star", -1), 46);
    StepSeconds(2.0f);
    EXPECT_TRUE(Ui().endGameCanvas->IsVisible());
}

}  // namespace
