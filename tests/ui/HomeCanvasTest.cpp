/*
 * Checks which buttons and dots the home screen shows for a given profile and configuration, and
 * where its buttons lead. Tests change the profile or the config first and call ShowHome
 * afterwards, because visibility is read once the screen has been shown anew. Presses go through
 * the fixture's Press, which also reports whether the button took the touch. Timing matters in two
 * places: the press feedback before a feature opens, and the camera preview before a run.
 */
#include <gtest/gtest.h>

#include "model/data/PreferenceKeys.h"
#include "platform/input/Joystick.h"
#include "platform/prefs/PlayerPrefs.h"
#include "presentation/camera/CameraController.h"
#include "tests/ui/ScreensFixture.h"

using namespace Doll;

namespace {

class HomeScreen : public DollTest::ScreensFixture {};

// Each row gives a level and four switches, then the five buttons expected. At level 4 the spin
// shows (4 > 3) but the roll does not (4 > 4 fails); at level 5 the roll shows too, and so does
// the daily reward (5 >= 5).
TEST_F(HomeScreen, FeatureButtonsFollowTheLevelAndTheRemoteSwitches) {
    struct Case {
        const char* name;
        int level;
        bool dailyView, challengeView, spinView, rollView;
        bool skin, daily, challenge, spin, roll;
    };
    // Show levels: daily reward 5 (from level 5), lucky spin 3 and lucky roll 4 (strictly above).
    const Case cases[] = {
        {"fresh player", 0, true, true, true, true, false, false, true, false, false},
        {"one level done", 1, true, true, true, true, true, false, true, false, false},
        {"spin not yet at its show level", 3, true, true, true, true, true, false, true, false, false},
        {"spin from the level after", 4, true, true, true, true, true, false, true, true, false},
        {"daily reward from its show level", 5, true, true, true, true, true, true, true, true, true},
        {"every switch off", 20, false, false, false, false, true, false, false, false, false},
        {"challenge follows its switch alone", 0, false, true, false, false, false, false, true, false, false},
    };
    // The thresholds are fixed here so that the table does not hang on the configuration's
    // defaults.
    Config& config = GameManager::Instance()->config;
    config.dailyRewardLevelShow = 5;
    config.LuckySpinShowLevel = 3;
    config.LuckyRollShowLevel = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile().level = c.level;
        config.isDailyRewardView = c.dailyView;
        config.isDailyChallengeView = c.challengeView;
        config.IsLuckySpinView = c.spinView;
        config.IsLuckyRollView = c.rollView;
        ShowHome();
        // The skin button has no switch: it is hidden at level 0 and shows from level 1, even in
        // the row with every switch off.
        EXPECT_EQ(Shown(Home().btskin), c.skin);
        EXPECT_EQ(Shown(Home().btnDailyReward), c.daily);
        EXPECT_EQ(Shown(Home().btnDailyChallenge), c.challenge);
        EXPECT_EQ(Shown(Home().btnLuckySpin), c.spin);
        EXPECT_EQ(Shown(Home().btnLuckyRoll), c.roll);
    }
}

// The pointer needs both level 1 and an unset preference. The press stores 1, which keeps it
// hidden when the player comes back from the skin screen.
TEST_F(HomeScreen, TheSkinPointerShowsAtLevelOneUntilTheSkinButtonIsPressedOnce) {
    Profile().level = 0;
    ShowHome();
    EXPECT_FALSE(Shown(Home().tutorialskin));
    Profile().level = 1;
    ShowHome();
    EXPECT_TRUE(Shown(Home().tutorialskin));

    ASSERT_TRUE(Press(Home().btskin.Get()));
    EXPECT_FALSE(Shown(Home().tutorialskin));
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(PreferenceKeys::tutorial_bt_skin), 1);
    EXPECT_TRUE(Ui().SkinCanvas->IsVisible());
    EXPECT_FALSE(Home().IsVisible());
    EXPECT_TRUE(Tracked().Has("skin_show"));

    Ui().SkinCanvas->Back();
    SettlePanels();
    EXPECT_TRUE(Home().IsVisible());
    EXPECT_FALSE(Shown(Home().tutorialskin));
    // From level 2 the pointer is never shown, pressed or not.
    Platform::PlayerPrefs::DeleteKey(PreferenceKeys::tutorial_bt_skin);
    // The preference has just been deleted, so only the level can be what hides the pointer here.
    Profile().level = 2;
    ShowHome();
    EXPECT_FALSE(Shown(Home().tutorialskin));
}

// The dot needs the skin button as well as the gold: 100000 gold at level 0 shows none, while at
// level 1 the dot is off with 100 and on with 500.
TEST_F(HomeScreen, TheSkinButtonsDotShowsWhileASkinIsWithinTheGold) {
    struct Case {
        const char* what;
        int level, gold;
        bool dot;
    };
    const Case cases[] = {
        {"no skin button yet", 0, 100000, false},
        {"too little gold", 1, 100, false},
        {"the cheapest hat", 1, 500, true},
        {"plenty", 5, 20000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile().level = c.level;
        Profile().gold = c.gold;
        ShowHome();
        EXPECT_EQ(Shown(Home().notiSkin), c.dot);
    }
    // Everything within reach owned: nothing to buy.
    for (SkinType type : {SkinType::Hat, SkinType::Body, SkinType::Pet}) Profile().OwnedList(type).assign(KindCount(type), 1);
    // Level 5 and 20000 gold remain from the last row, so ownership alone must put the dot out.
    ShowHome();
    EXPECT_FALSE(Shown(Home().notiSkin));
}

TEST_F(HomeScreen, AFeatureOpensOnlyOnceItsPressFeedbackHasPlayed) {
    Profile().level = 10;
    GameManager::Instance()->config.IsLuckySpinView = true;
    GameManager::Instance()->config.isDailyRewardView = false;  // else the day's reward is offered over the screen
    ShowHome();
    ASSERT_TRUE(Shown(Home().btnLuckySpin));
    ASSERT_TRUE(Press(Home().btnLuckySpin.Get()));
    ASSERT_TRUE(Press(Home().btnLuckySpin.Get()));  // a second press during the feedback opens nothing more
    // The feature is still closed 0.1 s after the presses and open by 0.25 s, which brackets the
    // length of the feedback.
    StepSeconds(0.1f);
    EXPECT_FALSE(Ui().luckySpinPanel->IsVisible());
    EXPECT_TRUE(Home().IsVisible());
    StepSeconds(0.15f);
    EXPECT_TRUE(Ui().luckySpinPanel->IsVisible());
    EXPECT_FALSE(Home().IsVisible());
    // Two presses but one tracked click: the second was swallowed while the feedback played.
    EXPECT_EQ(std::count(Tracked().lines.begin(), Tracked().lines.end(), "LUCKY_SPIN_HOME_CLICK"), 1);
    // The feedback must leave the button at its full size, even when pressed again halfway.
    EXPECT_EQ(Home().btnLuckySpin->transform().localScale(), glm::vec3(1.0f));
}

// Id 1 turns a dot on and 0 turns it off; 2 and -1 leave it as it was. Each odd id is sent while
// the dot is on, so a wrong switch-off would show.
TEST_F(HomeScreen, DotsTurnOnAndOffByIdAndIgnoreOtherIds) {
    ShowHome();
    Home().ShowNotiLuckySpin(1);
    EXPECT_TRUE(Shown(Home().notiLuckySpin));
    Home().ShowNotiLuckySpin(2);
    EXPECT_TRUE(Shown(Home().notiLuckySpin));
    Home().ShowNotiLuckySpin(0);
    EXPECT_FALSE(Shown(Home().notiLuckySpin));
    Home().OnLuckyRollCooldownFinish();
    EXPECT_TRUE(Shown(Home().notiLuckyRoll));
    Home().ShowNotiLuckyRoll(-1);
    EXPECT_TRUE(Shown(Home().notiLuckyRoll));
    Home().ShowNotiDailyReward(true);
    EXPECT_TRUE(Shown(Home().notiDailyReward));
}

// No time is stepped between the press and the checks, so the camera, the joystick and the in-game
// screen must all change within the press itself.
TEST_F(HomeScreen, PlayStartsTheRunOnceInTheFrameOfTheTap) {
    ShowHome();
    Platform::GameObject* play = Child(*Home().gameObject(), "Play");
    ASSERT_TRUE(Press(play));
    EXPECT_FALSE(Press(play)) << "the screen on its way out takes no second press";
    EXPECT_EQ(CameraController::Instance()->curState, CameraState::Running);
    EXPECT_TRUE(Ui().ingameCanvas->IsVisible());
    EXPECT_TRUE(Ui().joystick->isEnabled());
    EXPECT_FALSE(Home().IsVisible());
}

// Three stages of 0.5 s make 1.5 s: the run must not have begun at 1.3 s and must have by 1.6 s.
TEST_F(HomeScreen, TheCameraPreviewDelaysTheRunByItsThreeTimes) {
    CameraController& cam = *CameraController::Instance();
    cam.useCameraReview = true;
    // Set before the press, so that the preview runs with these times.
    for (CameraState s : {CameraState::ReviewEnd, CameraState::Review, CameraState::Home}) cam.caminfo[s].time = 0.5f;
    ShowHome();
    ASSERT_TRUE(Press(Child(*Home().gameObject(), "Play")));
    EXPECT_EQ(cam.curState, CameraState::ReviewEnd);
    StepSeconds(1.3f);
    EXPECT_NE(cam.curState, CameraState::Running);
    EXPECT_FALSE(Ui().ingameCanvas->IsVisible());
    StepSeconds(0.3f);
    EXPECT_EQ(cam.curState, CameraState::Running);
    EXPECT_TRUE(Ui().ingameCanvas->IsVisible());
}

TEST_F(HomeScreen, AFeaturePanelClosesBackToTheHomeScreen) {
    ShowHome();
    ASSERT_TRUE(Press(Home().btnDailyChallenge.Get()));
    EXPECT_TRUE(Ui().dailyChallengeCanvas->IsVisible());
    EXPECT_FALSE(Home().IsVisible());
    // The panel's entrance is played out before its close button is pressed.
    SettlePanels();
    ASSERT_TRUE(Press(Child(*Ui().dailyChallengeCanvas->gameObject(), "Card/Close")));
    EXPECT_FALSE(Ui().dailyChallengeCanvas->IsVisible());
    EXPECT_TRUE(Home().IsVisible());
}

}  // namespace
