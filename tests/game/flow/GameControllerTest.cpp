/*
 * Runs the game's flow headless: boot, play, win, revive, replay, and moves to the next or
 * previous level, checking controller, canvases, camera and profile along the way. A level takes
 * frames to load, so every request for one is followed by StepUntilLevelLoaded before the game is
 * used again. Delays are waited out in frames of 1/60 s. The start-up tests at the end shape the
 * remote configuration through Settings or a file, and both must be ready before the fixture
 * boots.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "game/flow/Level.h"
#include "game/flow/MiniGameController.h"
#include "game/runners/Player.h"
#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiPanel.h"
#include "presentation/camera/CameraController.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "ui/UIMainManager.h"
#include "ui/end/WinPanel.h"

using namespace Doll;

namespace {

class GameFlow : public DollTest::GameFlowFixture {};

TEST_F(GameFlow, BootsIntoTheGameSceneWithLevelZeroOnTheHomeCamera) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    // The fixture loads scene 0, so index 1 shows that start-up has moved on by itself.
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_EQ(Game().currentLevelNumber, 0);
    EXPECT_FALSE(Game().isGenRandomLevel);
    EXPECT_EQ(CameraController::Instance()->curState, CameraState::Home);
    // A fresh install has no name yet: the rename screen comes first.
    EXPECT_TRUE(UIMainManager::Instance()->RenameCanvas->IsVisible());
    EXPECT_EQ(Game().player.Get(), Game().players[0].Get());
}

TEST_F(GameFlow, PlayThenWinThenNextGameLoadsLevelOne) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    Game().Play();
    EXPECT_EQ(CameraController::Instance()->curState, CameraState::Running);
    // Rank 12 lies outside the top ten, so the win leads to the end screen and not to the
    // leaderboard. The third argument is the delay in seconds before it appears.
    Game().EndGame(true, 70, 3.5f, 12);
    EXPECT_TRUE(Game().isWin);
    auto* end = UIMainManager::Instance()->endGameCanvas;
    Step(200);  // 3.3 s: the end screen waits 3.5 s
    EXPECT_FALSE(end->IsVisible());
    // Together with the 200 frames before, this makes 220 frames or about 3.67 s, just past the
    // delay.
    Step(20);
    ASSERT_TRUE(end->IsVisible());
    EXPECT_TRUE(end->win_panel->gameObject()->activeSelf());
    EXPECT_EQ(end->win_panel->gold, 70);
    // Only the address is compared later; the pointer is not followed once the next level has
    // loaded.
    const Level* before = Game().currentLevel.Get();
    Game().NextGame();
    ASSERT_TRUE(StepUntilLevelLoaded());
    EXPECT_NE(Game().currentLevel.Get(), before);
    EXPECT_EQ(Game().currentLevelNumber, 1);
    EXPECT_EQ(Profile().level, 1);
    EXPECT_FALSE(Game().isWin);
}

TEST_F(GameFlow, EndGameRoutesTopTenThroughTheLeaderboardWhenItIsOn) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    struct Case {
        int rank;
        bool leaderboardOn;
        bool toLeaderboard;
    };
    // The cases sit on the edges of the rule: 1 and 10 are the ends of the top ten, 11 is just
    // outside, and 0 does not count as a place although it is below 10. With the leaderboard off,
    // even rank 3 goes to the end screen.
    for (const Case& c : {Case{1, true, true}, Case{10, true, true}, Case{11, true, false}, Case{0, true, false},
                          Case{3, false, false}}) {
        GameManager::Instance()->config.isLeaderBoardView = c.leaderboardOn;
        auto* ui = UIMainManager::Instance();
        // All cases share one running game, so both canvases are hidden first; otherwise a canvas
        // shown by the previous case would still be visible in this one.
        ui->leaderBoardCanvas->UiElement()->Hide(/*instant=*/true);
        ui->endGameCanvas->UiElement()->Hide(/*instant=*/true);
        Game().EndGame(true, 40, 0.5f, c.rank);
        // 60 frames are 1 s, twice the 0.5 s delay passed to EndGame.
        Step(60);
        EXPECT_EQ(ui->leaderBoardCanvas->IsVisible(), c.toLeaderboard) << "rank " << c.rank;
        EXPECT_EQ(ui->endGameCanvas->IsVisible(), !c.toLeaderboard) << "rank " << c.rank;
    }
}

TEST_F(GameFlow, TutorialHintsOnLevelsZeroAndOneUntilDone) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    auto* tutorial = UIMainManager::Instance()->TutorialCanvas;
    Game().Play();
    EXPECT_EQ(tutorial->shownType(), TutorType::Move);
    // The hint counts as done once the profile says so. The replay of level 0 then shows none,
    // which proves that the record decides and not just the level number.
    Profile().TutorialProfile.SaveDoneTutor(TutorType::Move);
    tutorial->UiElement()->Hide(/*instant=*/true);
    Game().Replay();
    ASSERT_TRUE(StepUntilLevelLoaded());
    Game().Play();
    EXPECT_EQ(tutorial->shownType(), TutorType::None);

    Game().NextGame();
    ASSERT_TRUE(StepUntilLevelLoaded());
    Game().Play();
    // Level 1 has a hint of its own, which the finished Move hint does not suppress.
    EXPECT_EQ(tutorial->shownType(), TutorType::Push);
    tutorial->UiElement()->Hide(/*instant=*/true);
    Game().NextGame();
    ASSERT_TRUE(StepUntilLevelLoaded());
    Game().Play();
    // Push was never saved as done, so on level 2 it is the level number that keeps the hint away.
    EXPECT_EQ(tutorial->shownType(), TutorType::None);
}

TEST_F(GameFlow, BoosterPoolHandsOutEachKindOnceThenNone) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    // A set drops duplicates, so five draws can fill it with five kinds only if no kind came
    // twice. The sixth draw then finds the pool empty.
    std::set<BoosterType> seen;
    for (int i = 0; i < 5; ++i) seen.insert(Game().GetRandBooster());
    EXPECT_EQ(seen, (std::set<BoosterType>{BoosterType::SpeedRun, BoosterType::Push, BoosterType::FreezeEnemy,
                                           BoosterType::FreeGold, BoosterType::PushHarder}));
    EXPECT_EQ(Game().GetRandBooster(), BoosterType::None);
    // Loading the level again refills the pool.
    Game().Replay();
    ASSERT_TRUE(StepUntilLevelLoaded());
    EXPECT_NE(Game().GetRandBooster(), BoosterType::None);
}

// Stands in for a real mini-game and counts the calls the controller passes on, doing nothing else
// with them.
struct CountingMiniGame : MiniGameController {
    int revives = 0;
    int destroyed = 0;
    void Revive() override { ++revives; }
    void DestroyAll() override { ++destroyed; }
};

TEST_F(GameFlow, AWonMiniGameIsNotRevivedByALaterReviveALostOneIs) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    Game().Play();
    auto* mini = Platform::GameObject::Create("mini")->AddComponent<CountingMiniGame>();
    Game().StartMiniGame(mini);
    Game().Revive();
    EXPECT_EQ(mini->revives, 1);  // lost inside the mini-game: it comes back
    // A loss leaves the mini-game with the controller and not completed, so the next Revive still
    // reaches it and the count goes from 1 to 2.
    Game().CompleteMiniGame(false);
    Game().Revive();
    EXPECT_EQ(mini->revives, 2) << "a lost mini-game is not completed: the revive is its own to handle";
    EXPECT_FALSE(mini->isCompleted());
    // From here on the mini-game is completed, and the count must stay at 2.
    Game().CompleteMiniGame(true);
    Game().Revive();
    EXPECT_EQ(mini->revives, 2);  // a later death on the course leaves the won mini-game alone
    Game().Replay();
    ASSERT_TRUE(StepUntilLevelLoaded());
    // Replay clears up even a completed mini-game, exactly once, and the controller lets go of it.
    EXPECT_EQ(mini->destroyed, 1);
    EXPECT_FALSE(Game().miniGameController);
}

TEST_F(GameFlow, PreviousAtLevelZeroReloadsLevelZero) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    Game().Previous();
    ASSERT_TRUE(StepUntilLevelLoaded());
    EXPECT_EQ(Profile().level, 0);
    // The reloaded level must run at normal speed.
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
}

TEST_F(GameFlow, LevelsPastTheDesignedOnesAreGenerated) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    const int designed = static_cast<int>(GameManager::Instance()->levelDatabase->levels.size());
    // Levels count from 0, so this is the last designed one. With 10 designed levels the profile
    // holds 9 and NextGame moves to 10, the first without a design.
    Profile().level = designed - 1;
    Game().NextGame();
    ASSERT_TRUE(StepUntilLevelLoaded());
    EXPECT_TRUE(Game().isGenRandomLevel);
}

// Remote configuration that fails or never answers still lets start-up go on, with the defaults.
class StartupWithoutRemote : public DollTest::GameFlowFixture, public ::testing::WithParamInterface<int> {
protected:
    // Boot calls this virtual method while installing the SDK host, so the test parameter decides
    // the failure before start-up runs. Everything else keeps the fixture's settings.
    Platform::SdkSettings Settings() override {
        auto s = GameFlowFixture::Settings();
        switch (GetParam()) {
            case 0: s.remoteConfig.fault = Platform::FetchFault::Error; break;
            case 1: s.remoteConfig.dependencyStatus = Platform::DependencyStatus::UnavailableOther; break;
            // A billion seconds is more than 31 years, so start-up has to stop waiting on its own.
            case 2: s.remoteConfig.fetchSeconds = 1e9; break;  // no answer at all
        }
        return s;
    }
};

TEST_P(StartupWithoutRemote, ProceedsToTheGameScene) {
    // 1200 frames are 20 s of game time, the limit within which start-up must get past the
    // failure.
    ASSERT_TRUE(StepUntilLevelLoaded(60 * 20));
    EXPECT_EQ(Platform::SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_TRUE(GameManager::Instance()->config.isDailyRewardView);  // the asset default stands
}

// The values match the cases of the switch in Settings. A number without a case there would run
// with the fixture's normal settings and test no failure.
INSTANTIATE_TEST_SUITE_P(Outcomes, StartupWithoutRemote, ::testing::Values(0, 1, 2));

}  // namespace

namespace {

class StartupWithRemoteValues : public DollTest::GameFlowFixture {
protected:
    // The file has to exist before the base SetUp, which boots the game and reads it. The stream
    // is a temporary, so it is flushed and closed at the end of the statement, ahead of the boot.
    void SetUp() override {
        std::ofstream(data_.path() / "remote_config.json")
            << R"({"isLeaderBoardView": false, "color": 2, "camera": 3, "isRename": false, "level": 5})";
        GameFlowFixture::SetUp();
    }
};

TEST_F(StartupWithRemoteValues, RemoteValuesReachConfigAndChooseTheDatabases) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    const GameManager& gm = *GameManager::Instance();
    EXPECT_FALSE(gm.config.isLeaderBoardView);
    // The keys "color" and "camera" arrive in fields with longer names; the colour number also
    // selects the theme checked below.
    EXPECT_EQ(gm.config.colorIndex, 2);
    EXPECT_EQ(gm.config.cameraType, 3);
    EXPECT_EQ(gm.colorDatabase->name, "theme_night");
    // "level" 5 wraps around the two NPC-rate databases to the second.
    EXPECT_EQ(gm.dataRateNPC->name, "npc_rate_tough");
    // Keys the file leaves out keep the defaults of the remote parameters' asset.
    EXPECT_EQ(gm.config.dailyRewardLevelShow, 5);
    EXPECT_TRUE(gm.config.isDailyRewardView);
    // No rename screen when remote configuration switches it off.
    EXPECT_TRUE(UIMainManager::Instance()->homeCanvas->IsVisible());
    EXPECT_FALSE(UIMainManager::Instance()->RenameCanvas->IsVisible());
}

}  // namespace
