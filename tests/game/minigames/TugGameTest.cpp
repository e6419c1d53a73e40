/*
 * Tests the tug of war twice over: the bar's arithmetic by itself, then a whole station built into
 * a running level. Taps raise the bar and time drains it, and passing either bound ends the pull,
 * with the rivals or the player dragged to the hole. The station tests call its triggers directly
 * instead of waiting for runners to arrive, and the arrival has to come before StartPulling. The
 * end of a run is caught by a callback that records it in the fixture.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/course/PieceKit.h"
#include "game/flow/Level.h"
#include "game/minigames/tug/BarTug.h"
#include "game/minigames/tug/EnemyTug.h"
#include "game/minigames/tug/HoleTug.h"
#include "game/minigames/tug/TugController.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/Player.h"
#include "model/data/ChallengeItemType.h"
#include "model/data/Config.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiSystem.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "ui/UIMainManager.h"
#include "ui/meta/RenameUI.h"

using namespace Doll;

namespace {

// The order of calls matters: SetInfo puts the bar back to the middle, 0.5, and leaves it stopped,
// and Tick moves nothing until Play. With these bounds a win or a loss is 0.45 away from the
// start.
BarTug ShippedBar() {
    Config config;
    config.detadistanceAuto = 0.35f;
    config.detadistanceTouch = 0.08f;
    config.pointMin = 0.05f;
    config.pointMax = 0.95f;
    BarTug bar;
    bar.SetTuning(config);
    bar.SetInfo();
    bar.Play();
    return bar;
}

// Plays the bar at `fps` with `tapsPerSecond` evenly spread; the result and the seconds it took.
std::pair<BarTug::Result, float> PlayBar(float fps, float tapsPerSecond) {
    BarTug bar = ShippedBar();
    const float dt = 1.0f / fps;
    // Fractions of a tap are carried over to later frames. At 144 fps, 8 taps a second is 0.056 a
    // frame, which the cast alone would cut to 0 every time; with the carry a tap falls due about
    // every 18th frame.
    float owed = 0.0f;
    for (int frame = 1; frame < static_cast<int>(fps * 60); ++frame) {
        owed += tapsPerSecond * dt;
        const int taps = static_cast<int>(owed);
        owed -= static_cast<float>(taps);
        if (const BarTug::Result r = bar.Tick(dt, taps); r != BarTug::Result::None)
            return {r, static_cast<float>(frame) * dt};
    }
    return {BarTug::Result::None, 60.0f};
}

TEST(BarTug, TheSameTappingEndsTheSameWayAtEveryFrameRate) {
    // The shipped drain needs 0.35 / 0.08 = 4.4 taps a second to hold.
    const float fastAt60 = PlayBar(60.0f, 8.0f).second;
    const float slowAt60 = PlayBar(60.0f, 3.0f).second;
    // Distance over net speed: 0.45 / (0.64 - 0.35) is about 1.55 s to win, and 0.45 / (0.35 -
    // 0.24) about 4.1 s to lose. The slow case needs the wider margin, since one tap of 0.08 is
    // worth some 0.7 s at a net drift of 0.11.
    EXPECT_NEAR(fastAt60, 0.45f / (8.0f * 0.08f - 0.35f), 0.2f);
    EXPECT_NEAR(slowAt60, 0.45f / (0.35f - 3.0f * 0.08f), 0.6f);
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        const auto [fast, fastTime] = PlayBar(fps, 8.0f);
        EXPECT_EQ(fast, BarTug::Result::Win) << fps << " fps";
        EXPECT_NEAR(fastTime, fastAt60, 0.1f) << fps << " fps";
        const auto [slow, slowTime] = PlayBar(fps, 3.0f);
        EXPECT_EQ(slow, BarTug::Result::Loss) << fps << " fps";
        EXPECT_NEAR(slowTime, slowAt60, 0.15f) << fps << " fps";
    }
}

TEST(BarTug, ItShowsWithinItsRangeAndStopsOnceEnded) {
    BarTug bar = ShippedBar();
    // Twenty taps in one frame add 1.6 to the 0.5 at the start, less a drain of under 0.01, so
    // delta ends near 2.1: only the shown value is clamped, not delta itself.
    EXPECT_EQ(bar.Tick(0.016f, 20), BarTug::Result::Win);
    EXPECT_GT(bar.delta, 1.0f);
    EXPECT_FLOAT_EQ(bar.Shown(), 1.0f) << "clamped to the bar";
    EXPECT_EQ(bar.Tick(0.016f, 20), BarTug::Result::None) << "ended once";
    bar.SetInfo();
    EXPECT_EQ(bar.Tick(1.0f, 0), BarTug::Result::None) << "stopped until played";
    EXPECT_FLOAT_EQ(bar.Shown(), 0.5f);
}

// A run of level 0 with a tug station across the track a few steps ahead of the player.
class TugGame : public DollTest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(StepUntilLevelLoaded());
        Game().Play();
        Step(5);
        // Counting the calls, rather than setting a flag, lets a test notice the same loss being
        // reported twice.
        Game().onEndGame = [this](bool win, int, float delay, int) {
            ++endings;
            lastWin = win;
            lastDelay = delay;
        };
        CoursePiece piece;
        piece.kind = "TugStation";
        piece.name = "Station";
        // The player's position is read only once the level is loaded and the run has started, so
        // the station lies 12 units ahead of where he is by then.
        piece.position = {0, 0, Runner().transform().position().z + 12.0f};
        Platform::GameObject* built = BuildPiece(piece);
        ASSERT_NE(built, nullptr);
        tug = built->GetComponent<TugController>();
        ASSERT_NE(tug, nullptr);
        Step();
    }

    Player& Runner() { return *Game().player; }
    Platform::ScriptedInput& Script() {
        auto* input = engine_->FindSystem<Platform::InputSystem>();
        return input->scripted() ? *input->scripted() : input->UseScriptedInput();
    }
    HoleTug& Hole() { return *tug->holeTug.Get()->GetComponent<HoleTug>(); }
    Platform::Collider& HoleVolume() { return *tug->holeTug.Get()->GetComponent<Platform::Collider>(); }

    // The player arrives and the pull starts.
    void StartPulling() {
        tug->OnTriggerEnter(*Runner().col);
        Step();
        tug->StartPulling();
        Step();
    }
    // Taps every `every` frames until the bar ends or `frames` pass.
    void Tap(int every, int frames) {
        // A touch goes down before a step and up after it, so the release is there for the
        // following step. `every` must be at least 2: at 1 the next press would follow the release
        // with no step between, and 0 would divide by zero.
        for (int f = 0; f < frames && tug->pulling(); ++f) {
            if (f % every == 0) Script().TouchDown(0, {200, 200});
            Step();
            if (f % every == 0) Script().TouchUp(0);
        }
    }

    TugController* tug = nullptr;
    int endings = 0;
    bool lastWin = true;
    float lastDelay = -1.0f;
};

TEST_F(TugGame, FillersMakeThePlayersTeamUpToTenAndTheRunPauses) {
    tug->OnTriggerEnter(*Runner().col);
    // His second collider enters too, and must not add him to the team again.
    tug->OnTriggerEnter(*Runner().colTrigger);
    // Nine, because the player himself is the tenth; clones fill the places that no NPC has taken.
    EXPECT_EQ(tug->_charactersClone.size() + static_cast<size_t>(tug->countNpc), 9u);
    EXPECT_EQ(tug->_enemyTugs.size(), 10u);
    EXPECT_EQ(Game().miniGameController.Get(), tug);
    EXPECT_TRUE(tug->isplaying);
    EXPECT_FALSE(tug->pulling()) << "the start overlay first";
}

TEST_F(TugGame, FastTappingDragsTheRivalsIntoTheHoleAndTheRunGoesOn) {
    StartPulling();
    Tap(4, 60 * 10);
    ASSERT_FALSE(tug->pulling());
    EXPECT_GT(tug->bar.delta, Config::kTugWinAbove);
    // Winning the bar and completing the station are separate moments with the drag into the hole
    // between them, so up to 360 more frames are allowed.
    ASSERT_TRUE(StepUntil([&] { return tug->isCompleted(); }, 60 * 6))
        << endings << " endings, cause " << static_cast<int>(Runner().causeOfDead());
    EXPECT_EQ(endings, 0) << "delay " << lastDelay << " cause " << static_cast<int>(Runner().causeOfDead());
    EXPECT_EQ(tug->_enemyTugs.size(), 0u) << "the rivals went back to their pool";
    EXPECT_NE(std::find(Runner().playerinfo.dailyChallengeItem.begin(), Runner().playerinfo.dailyChallengeItem.end(),
                        ChallengeItemType::CompleteTugofWar),
              Runner().playerinfo.dailyChallengeItem.end());
    EXPECT_FALSE(Runner().rig->isKinematic()) << "his own body again";
    EXPECT_NEAR(tug->groundUp.Get()->transform().localPosition().y, 0.0f, 0.05f) << "the hole closed";
    const glm::vec3 at = Runner().transform().position();
    Game().Revive();  // a later death elsewhere
    Step(3);
    EXPECT_TRUE(tug->isCompleted()) << "the won tug is not replayed";
    EXPECT_TRUE(tug->_charactersClone.empty());
    EXPECT_LT(glm::distance(Runner().transform().position(), at), 0.5f) << "nor is the player sent back to it";
}

// The NPCs that pulled beside the player are runners again once the rivals are in the hole.
TEST_F(TugGame, TheNPCsWhoJoinedRunOnAfterTheWin) {
    // The NPC enters before the player does, and joins as itself rather than as a clone.
    tug->OnTriggerEnter(*Game().currentLevel->GetNPCByIndex(0)->col);
    ASSERT_FALSE(tug->_charactersInGame.empty());
    NPC* npc = tug->_charactersInGame.front().Get();
    ASSERT_NE(npc, nullptr);
    StartPulling();
    Tap(4, 60 * 10);
    ASSERT_TRUE(StepUntil([&] { return tug->isCompleted(); }, 60 * 6));
    // The player well ahead, so that no push of his moves it.
    Runner().transform().SetPosition(Runner().transform().position() + glm::vec3(0, 0, 30));
    // Measured only after the win, so that any distance covered on the rope does not count as
    // running.
    const float from = npc->transform().position().z;
    Step(90);
    EXPECT_TRUE(npc->AiBehaviour->IsCalculating()) << "its AI ticks again";
    EXPECT_EQ(npc->AiBehaviour->GetCurrentState(), AIState::Move) << "running, not left waiting for good";
    EXPECT_GT(npc->transform().position().z, from + 1.0f) << "it runs on down the course";
    EXPECT_EQ(npc->transform().parent(), nullptr) << "no longer carried by the rope";
}

// A tap on a button is the button's: only taps on the open screen pull.
TEST_F(TugGame, TapsOnAButtonDoNotPull) {
    engine_->AddSystem<Platform::UiSystem>();
    UIMainManager::Instance()->RenameCanvas->Hide();  // the first run's name card, not part of this game
    Platform::GameObject* canvas = Platform::UiFactory::Canvas("Overlay", 50);
    Platform::UiFactory::Button(canvas->transform(), "Pause", {0, 0}, {300, 300}, Platform::Colors::White, "II", 50);
    StartPulling();
    // Gives the bar's change over the one frame of the tap. The drain is in it either way, so a
    // negative value means the tap did not pull, and a positive one that a pull outweighed the
    // drain.
    const auto tapAt = [&](glm::vec2 at) {
        const float before = tug->bar.delta;
        Script().TouchDown(0, at);
        Step();
        Script().TouchUp(0);
        return tug->bar.delta - before;
    };
    const glm::vec2 screen = Platform::Input::screenSize();
    EXPECT_LT(tapAt(screen * 0.5f), 0.0f) << "on the button: only the drain";
    // Lets the release go through before the next press.
    Step();
    EXPECT_GT(tapAt({screen.x * 0.5f, screen.y * 0.2f}), 0.0f) << "off it: a pull";
}

TEST_F(TugGame, NoTappingDragsThePlayerInAndLosesTheRunOnceWithTheTugCause) {
    StartPulling();
    ASSERT_TRUE(StepUntil([&] { return !tug->pulling(); }, 60 * 5));
    EXPECT_LT(tug->bar.delta, Config::kTugLoseBelow);
    // However many of his colliders go in, he falls once.
    Hole().OnTriggerEnter(*Runner().col);
    Hole().OnTriggerEnter(*Runner().colTrigger);
    Hole().OnTriggerEnter(*Runner().col);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(lastWin);
    EXPECT_FLOAT_EQ(lastDelay, 4.0f);
    EXPECT_EQ(Runner().causeOfDead(), CauseOfDead::Tug);
}

TEST_F(TugGame, ARevivePutsThePlayerPastTheHoleAndTheStationIsNotReplayed) {
    StartPulling();
    ASSERT_TRUE(StepUntil([&] { return !tug->pulling(); }, 60 * 5));
    // The hole's trigger is called by hand, so the loss does not depend on how the body falls.
    Hole().OnTriggerEnter(*Runner().col);
    Game().Revive();
    Step(5);
    // Completed does not mean won: it also holds for a lost tug once the player has been revived
    // past it.
    EXPECT_TRUE(tug->isCompleted());
    EXPECT_GT(Runner().transform().position().z, tug->transform().position().z + 1.0f) << "past the hole";
    EXPECT_GT(Runner().transform().position().y, -0.5f) << "on the floor, not in the hole";
    const glm::vec3 at = Runner().transform().position();
    Game().Revive();  // a later death elsewhere
    Step();
    EXPECT_NEAR(Runner().transform().position().z, at.z, 1.0f) << "not sent back to the tug";
}

}  // namespace
