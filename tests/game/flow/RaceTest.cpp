/*
 * Runs a whole race in the real game, first for the NPC crowd and then for the player, and checks
 * the finishing count, the time and the end-of-game result. The fixture swaps a crowded copy of
 * the course into the shared library before the game starts and puts the original back afterwards.
 * The goal's rank counter links the two halves: it must stand at the NPC count before the player
 * moves, so that the player comes in one place later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/Autoplay.h"
#include "game/course/CourseFile.h"
#include "game/flow/Level.h"
#include "game/hazards/Goal.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/Time.h"
#include "platform/util/Random.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "ui/UIMainManager.h"

using namespace Doll;

namespace {

// Level 0 raced by 40 NPCs and the player.
class Race : public DollTest::GameFlowFixture {
protected:
    static constexpr int kNpcs = 40;

    void SetUp() override {
        (void)GameData::Shared();  // reads the course files
        // The library is shared by the whole process, so the untouched course is copied first and
        // TearDown can restore it for later tests. The changed course and the fixed random seed
        // must both be in place before the base SetUp runs.
        CourseLibrary& library = CourseLibrary::Shared();
        original_ = std::make_unique<CourseFile>(*library.Find("Levels/Level_00"));
        CourseFile crowded = *original_;
        crowded.level->totalPlayers = kNpcs;
        library.Add(crowded);
        Platform::Random::InitState(2024);
        GameFlowFixture::SetUp();
    }
    void TearDown() override {
        GameFlowFixture::TearDown();
        CourseLibrary::Shared().Add(*original_);
    }

    std::unique_ptr<CourseFile> original_;
};

TEST_F(Race, EveryLivingRunnerReachesTheGoalInBoundedTimeAndThePlayerIsRankedLast) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    Level& level = *Game().currentLevel;
    ASSERT_EQ(level.NPCs.size(), static_cast<size_t>(kNpcs));
    Goal* goal = level.goalModule->GetComponentInChildren<Goal>();
    ASSERT_NE(goal, nullptr);
    std::optional<int> endGold, endRank;
    Game().onEndGame = [&](bool isWin, int gold, float, int rank) {
        EXPECT_TRUE(isWin);
        endGold = gold;
        endRank = rank;
    };

    // The run starts as the home screen's play button starts it.
    Game().Play();
    GameController::SetJoystickEnabled(true);
    Step();
    // The crowd runs while the player waits at the start.
    const float start = Platform::Time::time();
    auto allNpcsIn = [&] {
        // An NPC no longer holds up the wait once it is gone, dead, inactive or at the goal. The
        // rank check below is stricter: with 40 expected finishers, a single death fails the test.
        for (const auto& npc : level.NPCs)
            if (npc && !npc->isDied && npc->gameObject()->activeInHierarchy() && !npc->IsReachedGoal()) return false;
        return true;
    };
    ASSERT_TRUE(StepUntil(allNpcsIn, 60 * 60)) << "NPCs still running after 60 s; finished " << goal->rank;
    const float crowdTime = Platform::Time::time() - start;
    EXPECT_LT(crowdTime, 60.0f);
    EXPECT_EQ(goal->rank, kNpcs);

    // Now the player, steered down the course by the bot's steering.
    Platform::ScriptedInput& input = engine_->System<Platform::InputSystem>().UseScriptedInput();
    Player& player = *Game().player;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The stick is set again before each check from the player's current position, so the
            // steering follows the course as he moves.
            input.SetJoystick(Autoplay::Steer(player.transform().position()));
            return player.IsReachedGoal();
        },
        60 * 40));
    EXPECT_EQ(goal->rank, kNpcs + 1);
    // The end-of-game callback may come some frames after the player reaches the goal, so its
    // values are read only once endGold is filled.
    ASSERT_TRUE(StepUntil([&] { return endGold.has_value(); }, 200));
    EXPECT_EQ(*endRank, kNpcs + 1);
    EXPECT_EQ(*endGold, GameManager::Instance()->GoldRewardData.GetGold(kNpcs + 1) + player.playerinfo.goldBonus);
}

}  // namespace
