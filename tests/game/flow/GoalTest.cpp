#include <gtest/gtest.h>

#include <optional>

#include "game/flow/Level.h"
#include "game/hazards/Goal.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/Player.h"
#include "model/data/ChallengeItemType.h"
#include "presentation/camera/CameraController.h"
#include "tests/game/flow/GameFlowFixture.h"

using namespace Doll;

namespace {

struct EndCall {
    bool isWin;
    int gold;
    float time;
    int rank;
};

class GoalFlow : public DollTest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        ASSERT_TRUE(StepUntilLevelLoaded());
        Game().onEndGame = [this](bool isWin, int gold, float time, int rank) {
            ended_ = EndCall{isWin, gold, time, rank};
        };
        Game().Play();
        Step();
        goal_ = Game().currentLevel->goalModule->GetComponentInChildren<Goal>();
        ASSERT_NE(goal_, nullptr);
        lineZ_ = goal_->transform().position().z;
    }
    // Puts the runner on the goal line (inside its trigger) and lets physics see it.
    void Cross(Character& runner, float x) {
        runner.transform().SetPosition({x, 0.05f, lineZ_});
        Step(2);
    }
    NPC& Npc(int i) { return *Game().currentLevel->GetNPCByIndex(i); }

    Goal* goal_ = nullptr;
    float lineZ_ = 0.0f;
    std::optional<EndCall> ended_;
};

TEST_F(GoalFlow, EachRunnerIsRankedOnceThoughItCarriesSeveralColliders) {
    Cross(Npc(0), -1.5f);
    EXPECT_EQ(goal_->rank, 1);
    EXPECT_TRUE(Npc(0).IsReachedGoal());
    EXPECT_FALSE(Npc(0).AiBehaviour->IsCalculating());
    // Out of the trigger and back in: still one finish.
    Npc(0).transform().SetPosition({-1.5f, 0.05f, lineZ_ - 3.0f});
    Step(2);
    Cross(Npc(0), -1.5f);
    EXPECT_EQ(goal_->rank, 1);
    Cross(Npc(1), 1.5f);
    EXPECT_EQ(goal_->rank, 2);
    ASSERT_EQ(goal_->finishers().size(), 2u);
    EXPECT_EQ(goal_->finishers()[0].Get(), &Npc(0));
    EXPECT_EQ(goal_->finishers()[1].Get(), &Npc(1));
}

TEST_F(GoalFlow, ThePlayersFinishStopsTheCrowdAndEndsTheRunWithTheGoldForHisRank) {
    Cross(Npc(0), -1.5f);
    Cross(Npc(1), 1.5f);
    Player& player = *Game().player;
    player.playerinfo.goldBonus = 15;
    Cross(player, 0.0f);
    EXPECT_EQ(goal_->rank, 3);
    EXPECT_TRUE(player.IsReachedGoal());
    // Every NPC is stopped at once; the run ends 2 s later.
    for (const auto& npc : Game().currentLevel->NPCs) EXPECT_FALSE(npc->AiBehaviour->IsCalculating());
    Step(100);
    EXPECT_FALSE(ended_.has_value());
    Step(25);
    ASSERT_TRUE(ended_.has_value());
    EXPECT_TRUE(ended_->isWin);
    EXPECT_EQ(ended_->rank, 3);
    EXPECT_FLOAT_EQ(ended_->time, 3.5f);
    EXPECT_EQ(ended_->gold, GameManager::Instance()->GoldRewardData.GetGold(3) + 15);
    EXPECT_EQ(CameraController::Instance()->curState, CameraState::End);
    // The podium walk: rank 3 ends 3.1 units past the line.
    Step(120);
    EXPECT_NEAR(player.transform().position().z, lineZ_ + 3.1f, 0.1f);
}

// The player's finish credits the day's challenges with what the run did; a runner finishing fourth does not
// count a top-three place.
TEST_F(GoalFlow, ThePlayersFinishCountsForTheDaysChallenges) {
    using T = ChallengeItemType;
    const T steps[] = {T::CompleteLevel,   T::FinishTop3,       T::PushOneLevel,  T::Push,
                       T::CompleteDalgona, T::CompleteTugofWar, T::CompleteMarble};
    DailyChallengeProfile& challenges = Profile().DailyChallengeProfile;
    challenges.Clear();
    for (T type : steps) {
        challenges.lstChallengeType.push_back(static_cast<int>(type));
        challenges.lstChallengeTarget.push_back(type == T::PushOneLevel ? 3 : 5);
        challenges.lstChallengeCollect.push_back(0);
        challenges.lstChallengeClaimed.push_back(0);
    }
    for (int i = 0; i < 3; ++i) Cross(Npc(i), -1.5f + i);
    Player& player = *Game().player;
    // Mini-games won in this run, as the games record them, and runners pushed.
    player.playerinfo.dailyChallengeItem = {T::CompleteDalgona, T::CompleteMarble, T::CompleteMarble};
    player.playerinfo.numberNPCPushed = 4;
    Cross(player, 0.0f);
    ASSERT_EQ(goal_->rank, 4);
    const int expected[] = {1, 0, 4, 4, 1, 0, 2};
    for (size_t i = 0; i < std::size(steps); ++i)
        EXPECT_EQ(challenges.lstChallengeCollect[i], expected[i]) << "step " << static_cast<int>(steps[i]);
    // Runners crossing after the player change nothing.
    Cross(Npc(3), 1.5f);
    EXPECT_EQ(challenges.lstChallengeCollect[0], 1);
}

}  // namespace
