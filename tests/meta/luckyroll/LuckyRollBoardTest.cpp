/*
 * Plays the lucky roll in the running game, from the panel's dice buttons to the board, the
 * rewards and the saved state. Most tests skip the physics: they choose what the steps hold, hand
 * the board a number as if the die had shown it, and wait until the move is counted. The panel
 * test throws real dice and follows the buttons, the cooldown and the video that gives the dice
 * back. The level has to be loaded and the panel open, with the board ready to move, before any of
 * this works.
 */
#include <gtest/gtest.h>

#include <vector>

#include "meta/luckyroll/DiceScript.h"
#include "meta/luckyroll/LuckyRoll.h"
#include "meta/luckyroll/LuckyRollController.h"
#include "meta/luckyroll/StepLuckRoll.h"
#include "model/data/LuckyRollData.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/support/SqliteQuery.h"
#include "ui/UIMainManager.h"

using namespace Doll;

namespace {

// Spins the die hard every physics step: it never comes to rest.
class Spinner : public Platform::Component {
public:
    void FixedUpdate() override { GetComponent<Platform::Rigidbody>()->SetAngularVelocity({0, 9, 0}); }
};

// The game with its lucky roll opened from the home screen.
class LuckyRollBoard : public DollTest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(StepUntilLevelLoaded());
        Open();
    }
    // Waits for both the panel and the board's isMoved flag, then lets a further 60 steps pass so
    // that opening is over before a test acts. The restart test calls it again after booting.
    void Open() {
        Panel().SetOpen();
        ASSERT_TRUE(StepUntil([this] { return Panel().IsVisible() && Board().isMoved; }));
        Step(60);
    }
    LuckyRollCanvas& Panel() { return *UIMainManager::Instance()->luckyRollPanel; }
    LuckyRollController& Board() { return *Game().luckyRollController.Get(); }
    LuckyRoll& Rules() { return *GameManager::Instance()->luckyRoll; }
    LuckyRollProfile& Saved() { return Profile().luckyRollProfile; }
    // Modules are counted from the front of the list, which changes as the runner advances, so the
    // same numbers can mean another step after a move.
    StepLuckRoll& StepOf(int module, int step) { return *Board().lstModule[module]->lstStep[step].Get(); }
    // Overwrites what the step drew, so a test knows what the runner will be paid. The id matters
    // only for pieces of a skin.
    void Hold(int module, int step, int type, int id = 0) {
        StepOf(module, step).typeItem = type;
        StepOf(module, step).idItem = id;
    }
    // The die as read showing `num`.
    bool MoveBy(int num) {
        // The flag is cleared before each move; a reading that arrives while it is set is ignored.
        // Completion is seen by movesDone rising above its earlier value, and a move that never
        // finishes returns false after 600 steps.
        Board().isMoved = false;
        const int before = Board().movesDone;
        Board().Move(num);
        return StepUntil([&] { return Board().movesDone > before; }, 600);
    }
    // Height is left out, since the runner is compared with a step only by its place on the board.
    glm::vec2 RunnerXZ() {
        const glm::vec3 p = Board().player->transform().position();
        return {p.x, p.z};
    }
    glm::vec2 XZ(const StepLuckRoll& step) {
        const glm::vec3 p = step.transform().position();
        return {p.x, p.z};
    }
    static bool Interactable(const Platform::ObjRef<Platform::UiButton>& b) { return b && b->interactable; }
};

TEST_F(LuckyRollBoard, AThrowMovesTheRunnerThatManyStepsPayingEveryStepItLandsOn) {
    ASSERT_EQ(Saved().curId, 0);
    const int gold = Profile().gold;
    const int pieces = Saved().numCollectItem1;
    Hold(0, 1, StepLuckRoll::kCoin);
    Hold(0, 2, StepLuckRoll::kEmpty);
    // This step holds a piece of the first saved target, so landing on it must raise that target's
    // count by one.
    Hold(0, 3, Saved().typeItem1, Saved().idItem1);
    Hold(0, 4, StepLuckRoll::kCoin);
    Hold(0, 5, StepLuckRoll::kCoin);  // one step beyond the throw

    ASSERT_TRUE(MoveBy(4));
    // Steps 1 and 4 hold coins and are both paid; the coin on step 5 is out of reach of a 4 and
    // stays there.
    EXPECT_EQ(Profile().gold, gold + 2 * Rules().data().gold);
    EXPECT_EQ(Saved().numCollectItem1, pieces + 1);
    EXPECT_EQ(Saved().curId, 4);
    // The steps left behind, including the starting one, are switched off; the one the runner
    // stands on is not.
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(StepOf(0, s).isOff) << s;
        EXPECT_FALSE(StepOf(0, s).gameObject()->activeSelf()) << s;
    }
    EXPECT_TRUE(StepOf(0, 4).isPlayer);
    EXPECT_EQ(StepOf(0, 5).typeItem, StepLuckRoll::kCoin);
    EXPECT_NEAR(glm::distance(RunnerXZ(), XZ(StepOf(0, 4))), 0.0f, 1e-3f);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("cur_id_roll", -1), 4) << "saved with the move";

    // The die keeps resting after its move: a second reading moves nothing.
    Board().Move(3);
    Step(120);
    EXPECT_EQ(Saved().curId, 4);
}

TEST_F(LuckyRollBoard, PassingTheLastStepOfAModuleSendsItToTheFarEndRefilled) {
    // A module has steps 0 to 7. This brings the runner to step 6, so the next throw of 3 crosses
    // its end.
    ASSERT_TRUE(MoveBy(6));
    // The pointer and the last position are taken before the move, because the move reorders the
    // list.
    LuckyRollModule* first = Board().lstModule.front().Get();
    const float lastZ = Board().lstModule.back()->transform().localPosition().z;
    ASSERT_TRUE(MoveBy(3));  // steps 7, then 0 and 1 of the next module
    EXPECT_EQ(Saved().curId, 1);
    ASSERT_EQ(Board().lstModule.back().Get(), first);
    // The module is placed one length beyond what was the last one, so the row stays without a
    // gap.
    EXPECT_FLOAT_EQ(first->transform().localPosition().z, lastZ + LuckyRollController::kModuleLength);
    for (const auto& step : first->lstStep) {
        EXPECT_FALSE(step->isOff);
        EXPECT_TRUE(step->gameObject()->activeSelf());
    }
    EXPECT_TRUE(StepOf(0, 1).isPlayer) << "the runner's module is the front one";
}

TEST_F(LuckyRollBoard, AfterARestartTheRunnerStandsOnTheSavedStep) {
    ASSERT_TRUE(MoveBy(5));
    // Starts the game anew, so what follows can come only from what the move saved.
    Boot();
    ASSERT_TRUE(StepUntilLevelLoaded());
    Open();
    EXPECT_EQ(Saved().curId, 5);
    // The steps already passed stay hidden after the restart, as they were before it.
    for (int s = 0; s < 5; ++s) EXPECT_FALSE(StepOf(0, s).gameObject()->activeSelf()) << s;
    EXPECT_TRUE(StepOf(0, 5).gameObject()->activeSelf());
    EXPECT_EQ(StepOf(0, 5).typeItem, StepLuckRoll::kEmpty) << "nothing under the runner";
    EXPECT_NEAR(glm::distance(RunnerXZ(), XZ(StepOf(0, 5))), 0.0f, 1e-3f);
}

TEST_F(LuckyRollBoard, ACompletedTargetUnlocksItsSkinAndEveryStepShowingItDrawsAgain) {
    const int type = Saved().typeItem1, id = Saved().idItem1;
    // One piece short of complete, so the single piece on step 1 finishes the target.
    Saved().numCollectItem1 = Rules().GetNumCollectMax(type, id) - 1;
    Hold(0, 1, type, id);
    // A second step, in the next module, shows the same skin; once the skin is owned it must not
    // be offered there any more.
    Hold(1, 3, type, id);
    ASSERT_TRUE(MoveBy(1));
    EXPECT_TRUE(Profile().Owns(static_cast<SkinType>(type), id));
    EXPECT_TRUE(UIMainManager::Instance()->receivePanel->IsVisible());
    // Only the pair of type and id has to change: another skin of the same type is a valid new
    // draw.
    EXPECT_FALSE(StepOf(1, 3).typeItem == type && StepOf(1, 3).idItem == id);
    // For type 1 the new skin is also put on, which shows in bodyUse.
    if (type == 1) {
        EXPECT_EQ(static_cast<int>(Profile().bodyUse), id);
    }
}

TEST_F(LuckyRollBoard, ThePanelThrowsEachDieOnceAndCanBeClosedAfterEveryThrow) {
    // A die that never rests is read at its time limit, and the panel comes back.
    Board().dice->gameObject()->AddComponent<Spinner>();
    // Dice are numbered from 1 here while the button list starts at 0, so die 1 belongs to
    // lstBtnDice[0].
    Panel().BtnDiceClick(1);
    EXPECT_FALSE(Interactable(Panel().btnClose)) << "not while the die rolls";
    EXPECT_FALSE(Interactable(Panel().lstBtnDice[1]));
    // Allows the full time limit for the die and ten seconds more for the runner's move, at 60
    // steps a second.
    ASSERT_TRUE(StepUntil([this] { return Board().movesDone == 1; },
                          static_cast<int>((DiceScript::kTimeLimit + 10) * 60)));
    Step(2);
    EXPECT_TRUE(Interactable(Panel().btnClose));
    EXPECT_FALSE(Interactable(Panel().lstBtnDice[0]));
    EXPECT_TRUE(Interactable(Panel().lstBtnDice[1]));
    // Die 1 is already used, so this click must change nothing: two dice are left, as before it.
    Panel().BtnDiceClick(1);
    EXPECT_EQ(Rules().DiceAvailable(), 2) << "a used die is not thrown again";

    // Each throw makes one move, and die 1 has made the first, so movesDone equals the die's
    // number after each.
    for (int die : {2, 3}) {
        Panel().BtnDiceClick(die);
        ASSERT_TRUE(StepUntil([&] { return Board().movesDone == die; },
                              static_cast<int>((DiceScript::kTimeLimit + 10) * 60)));
    }
    Step(2);
    // With the last die used the panel swaps the dice for the cooldown and the video button.
    EXPECT_FALSE(Panel().groupDice->activeSelf());
    EXPECT_TRUE(Panel().coolDownGo->activeSelf());
    ASSERT_TRUE(Panel().btnVideo->gameObject()->activeSelf());
    EXPECT_TRUE(Rules().CoolingDown());

    Panel().BtnVideoClick();
    StepUntil([this] { return Rules().DiceAvailable() == 3; }, 600);
    Step(2);
    EXPECT_EQ(Rules().DiceAvailable(), 3);
    // The video's dice are saved as they come back: a game that stops now still has them.
    EXPECT_EQ(DollTest::QuerySqlite(data_.path() / "prefs.sqlite3",
                                    "SELECT value FROM prefs WHERE key IN ('dice1', 'dice2', 'dice3', 'roll_state') "
                                    "ORDER BY key"),
              (std::vector<std::vector<std::string>>{{"1"}, {"1"}, {"1"}, {"0"}}));
    EXPECT_TRUE(Panel().groupDice->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Interactable(Panel().lstBtnDice[i])) << i;

    Panel().BtnCloseClick();
    Step(60);
    EXPECT_FALSE(Board().gameObject()->activeSelf());
    EXPECT_TRUE(UIMainManager::Instance()->homeCanvas->IsVisible());
}

// Dice are thrown only from the panel. A key that threw one would show as a rolling die, a die
// fewer or a counted move, so all three are checked.
TEST_F(LuckyRollBoard, NoKeyThrowsADie) {
    auto* input = engine_->FindSystem<Platform::InputSystem>();
    // Uses the scripted input already in place if there is one, and installs one otherwise.
    Platform::ScriptedInput& keys = input->scripted() ? *input->scripted() : input->UseScriptedInput();
    for (Platform::KeyCode key : {Platform::KeyCode::Space, Platform::KeyCode::Return, Platform::KeyCode::Alpha1})
        keys.PressKey(key, 0.0f, 0.2f);
    Step(120);
    EXPECT_FALSE(Board().dice->rolling());
    EXPECT_EQ(Rules().DiceAvailable(), 3);
    EXPECT_EQ(Board().movesDone, 0);
}

}  // namespace
