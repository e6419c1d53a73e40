#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>

#include "app/Autoplay.h"
#include "game/hazards/Boss.h"
#include "game/hazards/FieldOfView.h"
#include "game/minigames/cookie/CakeController.h"
#include "game/minigames/marbles/MarblesController.h"
#include "game/minigames/tug/TugController.h"
#include "game/runners/Player.h"
#include "model/data/CauseOfDead.h"
#include "model/data/CourseKinds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Joystick.h"
#include "platform/loop/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiSystem.h"
#include "presentation/camera/CameraController.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "ui/UIMainManager.h"

using namespace Doll;

namespace {

// The real game scenes headless with the UI system (as the binary has it), so the bot's taps reach the
// screens' buttons, and the bot playing whatever level a test puts up.
class AutoplayBotGame : public DollTest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        engine_->AddSystem<Platform::RenderSystem>();
        engine_->AddSystem<Platform::UiSystem>();
        engine_->AddSystem<Platform::AudioSystem>(/*useDevice=*/false);
        ASSERT_TRUE(StepUntilLevelLoaded());
    }

    void PlayLevel(int level) {
        Profile().level = level;
        Game().LoadGame();
        ASSERT_TRUE(StepUntilLevelLoaded());
    }
    Autoplay& AddBot(int runs, const BotSkill& skill = BotSkill::Expert()) {
        Autoplay::Settings settings;
        settings.runs = runs;
        settings.skill = skill;
        settings.report = [this](const RunReport& r) { reports.push_back(r); };
        return engine_->AddSystem<Autoplay>(*engine_, std::move(settings));
    }
    bool StepUntilReports(size_t n, int maxFrames = 60 * 240) {
        return StepUntil([&] { return reports.size() >= n; }, maxFrames);
    }
    bool StepUntilRacing() {
        return StepUntil([] {
            const CameraController* cam = CameraController::Instance();
            return cam && cam->curState == CameraState::Running;
        });
    }
    Player& Runner() { return *Game().player; }
    bool EndScreenShown() {
        const UIMainManager* ui = UIMainManager::Instance();
        return ui->endGameCanvas->IsVisible();
    }

    std::vector<RunReport> reports;
};

static size_t DesignedLevels() { return GameData::Shared().dataCollection.GetLevelDatabase(0).levels.size(); }

// Each designed level on its own, one test each so that they run side by side: the expert wins it at its first
// run (a revive is part of the run).
class DesignedLevel : public AutoplayBotGame, public ::testing::WithParamInterface<int> {};

TEST_P(DesignedLevel, IsWonByTheExpertAtItsFirstRun) {
    const int level = GetParam();
    ASSERT_LT(static_cast<size_t>(level), DesignedLevels());
    PlayLevel(level);
    AddBot(1);
    ASSERT_TRUE(StepUntilReports(1, 60 * 150));
    EXPECT_EQ(reports[0].level, level);
    EXPECT_TRUE(reports[0].win) << reports[0].ToJson();
}

INSTANTIATE_TEST_SUITE_P(EveryOne, DesignedLevel, ::testing::Range(0, 30));

TEST(DesignedLevels, AreThirty) { EXPECT_EQ(DesignedLevels(), 30u); }

// The last levels are made for players who have learnt the game: a first-timer does not get through them all.
TEST_F(AutoplayBotGame, TheNoviceLosesOnTheLastDesignedLevels) {
    const int last = static_cast<int>(DesignedLevels()) - 1;
    PlayLevel(last - 3);
    AddBot(4, BotSkill::Novice());
    ASSERT_TRUE(StepUntilReports(4, 60 * 150 * 4));
    EXPECT_TRUE(std::any_of(reports.begin(), reports.end(), [](const RunReport& r) { return !r.win; }))
        << reports.back().ToJson();
    for (const RunReport& r : reports) EXPECT_GE(r.level, last - 3) << r.ToJson();
}

TEST_F(AutoplayBotGame, SurvivesTheDollLevelStandingStillWheneverSheLooksAtIt) {
    PlayLevel(2);
    std::vector<Platform::ObjRef<Boss>> dolls;
    for (Boss* doll : Game().currentLevel->gameObject()->GetComponentsInChildren<Boss>()) {
        // Her pauses fixed and her green light short, so that she is sure to look while the runner is within her
        // reach, whatever the crowd's random draws have done to the timing of the run.
        doll->timeWaitToResetHead = 0.0f;
        doll->timeWaitToStartRotate = 2.0f;
        dolls.emplace_back(doll);
    }
    ASSERT_FALSE(dolls.empty());
    const Autoplay& bot = AddBot(1);
    int watchedFrames = 0;
    for (int f = 0; f < 60 * 200 && reports.empty(); ++f) {
        Step();
        const Player& runner = Runner();
        for (const auto& ref : dolls) {
            const Boss* doll = ref.Get();  // gone with the level when a lost run is retried
            if (!doll) continue;
            // What the doll's search finds: within her reach and her cone, not hidden.
            const float away = glm::distance(doll->fov->transform().position(), runner.transform().position());
            if (!doll->canLasered || runner.IsReachedGoal() || away > doll->fov->viewRadius ||
                !doll->fov->IsInFOV(runner.transform()))
                continue;
            ++watchedFrames;
            EXPECT_FALSE(runner.IsRun()) << "running while the doll looks, frame " << f;
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].level, 2);
    EXPECT_TRUE(reports[0].win) << reports[0].ToJson();
    EXPECT_EQ(reports[0].cause, "None");
    EXPECT_GT(watchedFrames, 0) << "the doll never looked at the runner: the level did not test the stop";
    EXPECT_EQ(bot.directPresses(), 0);
}

// The bot plays as a finger would: whenever its runner may be steered, the runner goes where the stick points
// at his speed, and stands while the stick is let go.
TEST_F(AutoplayBotGame, MovesItsRunnerOnlyThroughTheStick) {
    PlayLevel(0);
    AddBot(1);
    ASSERT_TRUE(StepUntilRacing());
    const Platform::Joystick* stick = Platform::Joystick::Find("Joystick");
    ASSERT_NE(stick, nullptr);
    // Free to steer, and at full speed (not winding up a push), all through the frame.
    auto steerable = [this] {
        const Player& runner = Runner();
        return !runner.isDied && !runner.onJumping && !runner.IsReachedGoal() && !Game().isWin &&
               runner.playerinfo.State >= 1.0f;
    };
    int steered = 0;
    int blocked = 0;
    for (int f = 0; f < 60 * 10 && reports.empty(); ++f) {
        const bool before = steerable();
        Step();
        if (!before || !steerable()) continue;
        const Player& runner = Runner();
        const glm::vec2 wanted = glm::vec2(stick->Horizontal(), stick->Vertical()) * runner.playerinfo.SpeedMove;
        const glm::vec3 v = runner.Rig()->velocity();
        const glm::vec2 moved(v.x, v.z);
        // Run head-on into a table or a runner, he stands: the solid stopped him, not the stick.
        if (stick->held() && glm::length(moved) < 1e-3f) {
            ++blocked;
            continue;
        }
        ASSERT_NEAR(glm::distance(moved, wanted), 0.0f, 1e-4f) << "frame " << f;
        if (stick->held()) ++steered;
    }
    EXPECT_LT(blocked, steered / 20) << "the runner stood with the stick pushed too often";
    EXPECT_GT(steered, 60 * 3) << "the bot hardly steered";
}

TEST_F(AutoplayBotGame, ALostRunIsRevivedThroughTheVideoOnceThenRetried) {
    PlayLevel(0);
    const Autoplay& bot = AddBot(1);
    ASSERT_TRUE(StepUntilRacing());
    Step(60);
    const Platform::GameObject* level = Game().currentLevel->gameObject();
    Runner().Die(CauseOfDead::ByLaserFence);
    ASSERT_TRUE(StepUntil([&] { return EndScreenShown(); }, 60 * 5));
    // The revive: the lose screen goes and the same run goes on, on the same course.
    ASSERT_TRUE(StepUntil([&] { return !EndScreenShown() && !Runner().isDied && Platform::Time::timeScale() > 0.0f; },
                          60 * 10));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Game().currentLevel->gameObject(), level);
    Step(60);
    EXPECT_TRUE(Runner().IsRun()) << "the bot did not run on after the revive";

    // The second loss of the run has no revive left: retry.
    Runner().Die(CauseOfDead::ByLaserFence);
    ASSERT_TRUE(StepUntilReports(1, 60 * 15));
    EXPECT_FALSE(reports[0].win);
    EXPECT_EQ(reports[0].level, 0);
    EXPECT_EQ(reports[0].cause, "ByLaze");
    EXPECT_EQ(reports[0].gold, 0);
    ASSERT_TRUE(StepUntilLevelLoaded());
    EXPECT_EQ(Profile().level, 0);
    EXPECT_EQ(bot.directPresses(), 0);
}

TEST_F(AutoplayBotGame, AWinIsClaimedTripledThroughTheVideoAndGoesOnToTheNextLevel) {
    PlayLevel(0);
    const Autoplay& bot = AddBot(1);
    // The bot listens for the run's end; the test hears the gold the game offers through it.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(Game().onEndGame); }));
    std::optional<int> offered;
    Game().onEndGame = [forward = Game().onEndGame, &offered](bool win, int gold, float time, int rank) {
        if (!offered) offered = gold;
        forward(win, gold, time, rank);
    };
    const int goldBefore = Profile().gold;
    ASSERT_TRUE(StepUntilReports(1));
    ASSERT_TRUE(offered);
    EXPECT_TRUE(reports[0].win) << reports[0].ToJson();
    EXPECT_GT(*offered, 0);
    EXPECT_EQ(reports[0].gold, 3 * *offered);
    ASSERT_TRUE(StepUntilLevelLoaded());
    Step(120);  // the coins land
    EXPECT_EQ(Profile().gold, goldBefore + reports[0].gold);
    EXPECT_EQ(Profile().level, 1);
    EXPECT_EQ(bot.directPresses(), 0);
}

// The cookie is cut through the same finger a player has: the bot slides it over the standing Out fragments
// as the camera shows them, and never touches the shape.
TEST_F(AutoplayBotGame, ClearsTheCookieBehindTheGateItRunsIntoThroughTheTouchScreen) {
    PlayLevel(8);
    std::vector<CakeController*> stations =
        Game().currentLevel->gameObject()->GetComponentsInChildren<CakeController>();
    ASSERT_EQ(stations.size(), 1u);
    const Platform::ObjRef<CakeController> station(stations.front());
    const Autoplay& bot = AddBot(1);
    bool cut = false, won = false;
    for (int f = 0; f < 60 * 200 && reports.empty(); ++f) {
        Step();
        if (const CakeController* game = station.Get()) {
            cut = cut || game->playing;
            won = won || game->isCompleted();
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(cut) << "the runner went through a gate into the cookie";
    EXPECT_TRUE(won);
    EXPECT_TRUE(reports[0].win);
    EXPECT_EQ(reports[0].cause, "None");
    EXPECT_EQ(bot.directPresses(), 0);
}

// The tug is won by taps on the screen: the start overlay pressed as a finger presses it (that press does not
// pull), then fast taps.
TEST_F(AutoplayBotGame, WinsTheTugOfWarByTappingFasterThanTheBarDrains) {
    PlayLevel(9);
    std::vector<TugController*> stations =
        Game().currentLevel->gameObject()->GetComponentsInChildren<TugController>();
    ASSERT_EQ(stations.size(), 1u);
    const Platform::ObjRef<TugController> station(stations.front());
    const Autoplay& bot = AddBot(1);
    bool pulled = false, won = false;
    for (int f = 0; f < 60 * 200 && reports.empty(); ++f) {
        Step();
        if (const TugController* tug = station.Get()) {
            if (!pulled && tug->pulling()) EXPECT_LT(tug->bar.delta, BarTug::kStart) << "the overlay's tap counted";
            pulled = pulled || tug->pulling();
            won = won || tug->isCompleted();
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(pulled) << "the runner reached the rope";
    EXPECT_TRUE(won);
    EXPECT_TRUE(reports[0].win);
    EXPECT_EQ(bot.directPresses(), 0) << "the overlay took the tap";
}

// The marbles are swiped up the screen, each swipe's length from the throw, until the gate's target is in.
TEST_F(AutoplayBotGame, SinksTheMarblesOfTheGateItTakesBySwipingUpTheScreen) {
    PlayLevel(10);
    std::vector<MarblesController*> stations =
        Game().currentLevel->gameObject()->GetComponentsInChildren<MarblesController>();
    ASSERT_EQ(stations.size(), 1u);
    const Platform::ObjRef<MarblesController> station(stations.front());
    const Autoplay& bot = AddBot(1);
    bool threw = false, won = false;
    for (int f = 0; f < 60 * 240 && reports.empty(); ++f) {
        Step();
        if (const MarblesController* game = station.Get()) {
            threw = threw || game->countballThrew > 0;
            won = won || game->isCompleted();
        }
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(threw) << "the runner took a gate and threw";
    EXPECT_TRUE(won);
    EXPECT_TRUE(reports[0].win);
    // The booster's video just before the gates covers the overlay for a while: the finger waits it out.
    EXPECT_EQ(bot.directPresses(), 0) << "the overlay took the tap";
}

// A station's game ended in the doll's red light is left standing: the bot watched her while it played.
TEST_F(AutoplayBotGame, LeavesTheMarblesStandingWhenTheDollLooks) {
    PlayLevel(10);
    const Platform::ObjRef<MarblesController> station(
        Game().currentLevel->gameObject()->GetComponentsInChildren<MarblesController>().front());
    std::vector<Boss*> dolls = Game().currentLevel->gameObject()->GetComponentsInChildren<Boss>();
    ASSERT_EQ(dolls.size(), 1u);
    AddBot(1);
    ASSERT_TRUE(StepUntil([&] { return station && station->inPlay(); }, 60 * 120)) << "the runner reached the gates";
    // She begins her round again at once and without pauses: red light after two turns of her head, for good,
    // wherever in her round the run had found her.
    Boss& doll = *dolls[0];
    doll.timeWaitToResetHead = 0.0f;
    doll.timeWaitToStartRotate = 0.0f;
    doll.timeLasered = 1000.0f;
    doll.StopCoroutine(doll.rotateRoutine);
    if (doll.head) Platform::Tween::Kill(*doll.head);
    doll.Start();
    ASSERT_TRUE(StepUntil([&] { return doll.canLasered; }, 60 * 3));
    ASSERT_TRUE(station && !station->isCompleted()) << "the marbles were won before she looked";
    ASSERT_TRUE(StepUntil([&] { return !station || station->isCompleted(); }, 60 * 30));
    ASSERT_TRUE(doll.canLasered) << "her red light when the marbles were won";
    StepUntil([&] { return Game().player->causeOfDead() != CauseOfDead::None; }, 60 * 5);
    EXPECT_EQ(Game().player->causeOfDead(), CauseOfDead::None) << "shot leaving the station";
}

}  // namespace
