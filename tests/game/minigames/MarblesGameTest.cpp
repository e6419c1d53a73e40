#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "game/course/PieceKit.h"
#include "game/flow/Level.h"
#include "game/hazards/LoseCheck.h"
#include "game/minigames/marbles/BallMarbles.h"
#include "game/minigames/marbles/DoorMarbles.h"
#include "game/minigames/marbles/InputMarble.h"
#include "game/minigames/marbles/MarblesController.h"
#include "game/runners/Player.h"
#include "model/data/ChallengeItemType.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "tests/game/flow/GameFlowFixture.h"

using namespace Doll;

namespace {

TEST(InputMarble, ASwipeThrowsOnceAndADegenerateOneNeverDividesByZero) {
    InputMarble input;
    EXPECT_FALSE(input.Release(1.0f, {0.5f, 0.8f, 0})) << "a release with no press throws nothing";
    input.Press(1.0f, {0.5f, 0.2f, 0});
    const auto swipe = input.Release(1.25f, {0.5f, 0.8f, 0});
    ASSERT_TRUE(swipe);
    EXPECT_FLOAT_EQ(swipe->dir.y, 0.6f);
    EXPECT_FLOAT_EQ(swipe->speed, 0.6f / 0.25f);
    EXPECT_FALSE(input.Release(1.5f, {0.5f, 0.9f, 0})) << "the start is not reused";
    input.Press(2.0f, {0.4f, 0.1f, 0});
    const auto instant = input.Release(2.0f, {0.4f, 0.7f, 0});  // one physics step
    ASSERT_TRUE(instant);
    EXPECT_FLOAT_EQ(instant->speed, 0.0f);
    EXPECT_FLOAT_EQ(instant->dir.y, 0.6f);
    input.Press(3.0f, {0.4f, 0.1f, 0});
    input.SetActive(true);
    EXPECT_FALSE(input.Release(3.1f, {0.4f, 0.7f, 0})) << "a press from before the input came on is stale";
}

// A run of level 0 with a marbles station across the track a few steps ahead of the player.
class MarblesGame : public DollTest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(StepUntilLevelLoaded());
        Game().Play();
        Step(5);
        Game().onEndGame = [this](bool win, int, float, int) {
            ++endings;
            lastWin = win;
        };
        CoursePiece piece;
        piece.kind = "MarblesStation";
        piece.name = "Station";
        piece.position = {0, 0, Game().player->transform().position().z + 3.0f};
        piece.params = Platform::Json{{"targets", {1, 3}}};
        Platform::GameObject* built = BuildPiece(piece);
        ASSERT_NE(built, nullptr);
        game = built->GetComponent<MarblesController>();
        ASSERT_NE(game, nullptr);
        Step();
    }

    Player& Runner() { return *Game().player; }
    void StepSeconds(float s) { Step(static_cast<int>(s / kFrame + 0.5f)); }
    Platform::ScriptedInput& Script() {
        auto* input = engine_->FindSystem<Platform::InputSystem>();
        return input->scripted() ? *input->scripted() : input->UseScriptedInput();
    }
    // Through the gate of `target` to the first marble.
    void Open(size_t gate) {
        game->door[gate]->OnTriggerEnter(*Runner().col);
        game->door[1 - gate]->OnTriggerEnter(*Runner().col);  // a second gate in the same step
        StepSeconds(1.1f);
        game->StartThrew();
        Step();
    }
    // A swipe up the screen of `length` (viewport units) over `seconds`, then the marble's flight.
    void Throw(float length, float seconds = 0.2f) {
        const Platform::Camera* camera = Platform::Camera::main();
        const glm::vec2 size{static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
        Script().Swipe({size.x * 0.5f, size.y * 0.15f}, {size.x * 0.5f, size.y * (0.15f + length)}, seconds);
        StepSeconds(seconds + MarblesController::kFlightSeconds + 0.2f);
    }

    MarblesController* game = nullptr;
    int endings = 0;
    bool lastWin = true;
};

TEST_F(MarblesGame, AFullSwipeSinksTheMarbleAndTheTargetWins) {
    Open(0);
    EXPECT_EQ(game->countballTrue, 1) << "the first gate's target, opened once";
    Throw(0.6f);
    EXPECT_EQ(game->countTrue, 1) << "a swipe of 0.6 of the screen in 0.2 s reaches the hole";
    StepSeconds(1.5f);
    EXPECT_TRUE(game->isCompleted());
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(game->countballThrew, 1) << "four marbles never thrown";
    const glm::vec3 at = Runner().transform().position();
    Game().Revive();  // a later death elsewhere
    Step(3);
    EXPECT_FALSE(game->gameObject()->activeSelf()) << "the won station is not replayed";
    EXPECT_LT(glm::distance(Runner().transform().position(), at), 0.5f) << "nor is the player sent back to it";
}

// The station is no checkpoint: a later fall off the course is a fall-out, not a death on the glass bridge.
TEST_F(MarblesGame, AFallAfterTheStationIsAFallOut) {
    game->OnTriggerEnter(*Runner().col);
    Open(0);
    Throw(0.6f);
    StepSeconds(1.5f);
    ASSERT_TRUE(game->isCompleted());
    LoseCheck::Fall(Runner());
    EXPECT_EQ(Runner().causeOfDead(), CauseOfDead::ByFallOut);
}

// The swipe is read at the physics steps, which some frames have none of: a press or a release in such a frame is
// read at the next step, when the finger has moved on or gone, and must still count where it happened.
TEST_F(MarblesGame, ASwipeThrowsItsOwnLengthWhicheverFramesItsEndsFallIn) {
    Open(1);
    InputMarble& input = *game->_inputMarble.Get();
    std::vector<float> lengths;
    input.ac_threw = [this, &lengths](const glm::vec3& dir, float speed) {
        lengths.push_back(dir.y);
        game->OnThrew(dir, speed);
    };
    for (int i = 0; i < MarblesController::kMarbles; ++i) {
        Step(i);  // each swipe starts at another point of the steps' beat
        Throw(0.1f, 0.1f + kFrame * static_cast<float>(i));
    }
    ASSERT_EQ(lengths.size(), static_cast<size_t>(MarblesController::kMarbles));
    for (float length : lengths) EXPECT_NEAR(length, 0.1f, 0.02f);
}

TEST_F(MarblesGame, FiveMissesLoseAndTheGuardShoots) {
    Open(1);
    for (int i = 0; i < MarblesController::kMarbles; ++i) Throw(0.05f);
    EXPECT_EQ(game->countTrue, 0);
    StepSeconds(3.5f);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(lastWin);
    EXPECT_EQ(Runner().causeOfDead(), CauseOfDead::Marble);
    Game().Revive();
    Step(3);
    EXPECT_FALSE(game->gameObject()->activeSelf()) << "the station closed; the run goes on past it";
    EXPECT_FALSE(game->isCompleted());
    // On the track past the gates, not on the lane beside it, from which he would run off into the void.
    StepSeconds(1.0f);
    const glm::vec3 at = Runner().transform().position();
    EXPECT_LT(std::abs(at.x), 4.0f);
    EXPECT_GT(at.z, game->transform().position().z);
    EXPECT_GT(at.y, -0.5f) << "standing on the track";
}

}  // namespace
