#include <gtest/gtest.h>

#include "game/flow/Pool.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "platform/util/Random.h"
#include "tests/game/runners/RunnerFixture.h"

using namespace Doll;

namespace {

class PooledRunner : public DollTest::RunnerFixture {
protected:
    PooledRunner() { Platform::Random::InitState(5); }
    // Taken as the level takes it: from the pool, then set up.
    NPC* Take(const glm::vec3& pos) {
        NPC* npc = pool.InstantiateNPC(pos);
        npc->SetInfo();
        npc->SetType(IntelligenceType::Smart);
        return npc;
    }
    // Given back as the level gives it back at the end of a level.
    void Give(NPC* npc) {
        npc->Stop();
        pool.DestroyNPC(npc->gameObject());
    }
    Pool pool;
};

TEST_F(PooledRunner, ARunnerTakenAgainKeepsNoHopTweenOrRoutineOfItsLastLife) {
    NPC* npc = Take({1, 0, 2});
    Settle();
    npc->Play();
    // Mid-hop, knocked down, then killed by a laser: a tween, the stand-up and the death routines all pending.
    npc->AiBehaviour->SetJumpDestination({1, 0, 6});
    npc->AiBehaviour->ChangeState(AIState::Jump);
    npc->Pushed({0, 0, 1});
    npc->gameObject()->SetTag(Tags::Pushed);
    npc->Die(CauseOfDead::ByLaserFence);
    Step(3);
    ASSERT_TRUE(npc->onJumping);
    Give(npc);
    Step();

    NPC* again = Take({-2, 0, 9});
    ASSERT_EQ(again, npc) << "the pool hands the same runner out again";
    EXPECT_FALSE(again->onJumping);
    EXPECT_FALSE(Platform::Tween::IsTweening(again->transform()));
    EXPECT_FALSE(again->isDied);
    EXPECT_EQ(again->causeOfDead(), CauseOfDead::None);
    EXPECT_TRUE(again->gameObject()->CompareTag(Tags::Player));
    EXPECT_EQ(again->gameObject()->layer(), Layers::Runner);
    EXPECT_TRUE(again->col->enabled());
    EXPECT_EQ(again->AiBehaviour->GetCurrentState(), AIState::Idle);
    EXPECT_FALSE(again->AiBehaviour->IsCalculating()) << "waits for the next race's start";
    EXPECT_EQ(again->transform().position(), glm::vec3(1, 0, 2)) << "back at the home of its first spawn";
    EXPECT_EQ(again->Rig()->velocity(), glm::vec3(0.0f));

    // Long past every routine and tween of the earlier life: nothing of it strikes the new one.
    StepSeconds(3.0f);
    EXPECT_TRUE(again->trans->gameObject()->activeSelf());
    EXPECT_EQ(again->AiBehaviour->GetCurrentState(), AIState::Idle);
    EXPECT_FALSE(again->isDied);
    again->Play();
    EXPECT_EQ(again->AiBehaviour->GetCurrentState(), AIState::Move);
}

TEST_F(PooledRunner, ThePushSmokeGoesBackToItsPoolWhenTheRunnerLeavesBeforeIt) {
    NPC* npc = Take({0, 0, 0});
    npc->Play();
    npc->Pushed({0, 0, 1});
    Effect* smoke = npc->smokeEffect.Get();
    ASSERT_NE(smoke, nullptr);
    ASSERT_EQ(smoke->transform().parent(), &npc->transform());
    Give(npc);
    EXPECT_EQ(smoke->transform().parent(), nullptr);
    EXPECT_FALSE(smoke->gameObject()->activeSelf()) << "back in its pool, not hidden inside the runner's";
}

}  // namespace
