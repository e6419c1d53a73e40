/*
 * Exercises the player's push on a simulated floor: a runner that comes into range is knocked down
 * at once and gets its shove only after a wind-up, during which the player's State is 0. Some
 * tests let the runners meet through physics, others start the Push coroutine by hand so that the
 * wind-up begins at a known moment. Results are read from the NPC's tag and velocity, from
 * playerinfo and from the analytics lines that the fixture collects.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/Player.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Rigidbody.h"
#include "platform/util/Random.h"
#include "tests/game/runners/RunnerFixture.h"

using namespace Doll;

namespace {

class Push : public DollTest::RunnerFixture {
protected:
    // Seeded after the base fixture is built and before a runner is spawned, so random draws
    // repeat from run to run.
    Push() { Platform::Random::InitState(99); }

    // An NPC brought into the player's range only once both stand, so that the test starts the push.
    NPC* SettledInRange(const glm::vec3& at = {0, 0, 0.7f}) {
        NPC* npc = SpawnNPC({0, 0, 4});
        Settle();
        // Moves the NPC without taking a step, so the caller can start Push itself before physics
        // reacts to the new place.
        npc->transform().SetPosition(at);
        return npc;
    }

    // Leaves out y, so that falling or landing does not count as a shove.
    static float HorizontalSpeed(const Character* c) {
        const glm::vec3 v = c->Rig()->velocity();
        return std::hypot(v.x, v.z);
    }
};

TEST_F(Push, AnNPCEnteringTheRangeIsKnockedOverThenShovedAfterTheWindUp) {
    Player* player = SpawnPlayer({0, 0, 0});
    NPC* npc = SpawnNPC({0, 0, 3});
    Settle();
    npc->Play();
    npc->SetRotate({0, 0, -1});  // straight at the player
    npc->coolDown = 100.0f;
    // The tag changes at the knock, not at the shove, so the checks below see the start of the
    // wind-up, with State still 0.
    ASSERT_TRUE(StepUntil([&] { return npc->gameObject()->CompareTag("Pushed"); }, 120));
    EXPECT_EQ(npc->AiBehaviour->GetCurrentState(), AIState::Fall);
    EXPECT_EQ(player->playerinfo.numberNPCPushed, 1);
    EXPECT_EQ(player->playerinfo.State, 0.0f);
    EXPECT_EQ(analytics, std::vector<std::string>{"push_npc level=1"});
    // Long enough to outlast the wind-up: State is back at 1 and the shove shows in the velocity.
    StepSeconds(0.25f);
    EXPECT_EQ(player->playerinfo.State, 1.0f);
    EXPECT_GT(npc->Rig()->velocity().z, 1.0f) << "shoved away from the player";
    EXPECT_EQ(player->playerinfo.numberNPCPushed, 1) << "one push per NPC, however many colliders it has";
}

TEST_F(Push, ThePlayerStandsStillDuringTheWindUpEvenWithTheJoystickHeld) {
    Player* player = SpawnPlayer({0, 0, 0});
    NPC* npc = SpawnNPC({0, 0, 4});
    Settle();
    Script().SetJoystick({0, 1});  // running at the NPC until it is in range
    ASSERT_TRUE(StepUntil([&] { return npc->gameObject()->CompareTag("Pushed"); }, 120));
    const float z = player->transform().position().z;
    // Still inside the wind-up, so the held joystick may move him 0.03 at most. The further 0.3 s
    // runs past its end, and he must then cover more than 0.5.
    StepSeconds(0.15f);
    EXPECT_NEAR(player->transform().position().z, z, 0.03f);
    StepSeconds(0.3f);
    EXPECT_GT(player->transform().position().z, z + 0.5f);
}

TEST_F(Push, AKnockedDownNPCIsNeitherPushedAgainNorRetagged) {
    Player* player = SpawnPlayer({0, 0, 0});
    NPC* npc = SpawnNPC({0, 0, 3});
    Settle();
    npc->Play();
    // Fall is entered before the NPC is brought near, so the player meets a runner that is already
    // down. An NPC carries the "Player" tag until it is pushed, so that tag must survive.
    npc->AiBehaviour->ChangeState(AIState::Fall);
    npc->transform().SetPosition({0, 0.05f, 0.5f});
    StepSeconds(0.2f);
    EXPECT_TRUE(npc->gameObject()->CompareTag("Player"));
    EXPECT_EQ(player->playerinfo.numberNPCPushed, 0);
}

TEST_F(Push, APushCutShortByTheGoalLeavesTheNextRunAbleToMove) {
    Player* player = SpawnPlayer({0, 0, 0});
    NPC* npc = SettledInRange();
    player->StartCoroutine(player->Push(npc));
    // No step has been taken yet: the coroutine runs up to its first wait inside StartCoroutine.
    ASSERT_EQ(player->playerinfo.State, 0.0f);
    player->SetIsReachedGoal(true);  // stops every routine: the wind-up never ends
    StepSeconds(0.5f);
    EXPECT_EQ(player->playerinfo.State, 0.0f);

    // The cut-off routine left State at 0. SetInfo and Play have to bring it back between them, or
    // the joystick would move nobody in the next run.
    player->SetInfo();
    player->Play();
    Settle();
    Script().SetJoystick({0, 1});
    const float z = player->transform().position().z;
    StepSeconds(0.5f);
    EXPECT_GT(player->transform().position().z, z + 1.0f);
}

// The NPC the wind-up was aimed at may be gone by its end: no shove reaches it, nor anyone in its place.
struct GoneCase {
    const char* name;
    // Called after Push has started and before the next step, so it falls inside the wind-up. A
    // plain function pointer is enough because the lambdas below capture nothing.
    void (*during)(NPC*);
};

class PushTarget : public Push, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(PushTarget, TheShoveReachesOnlyTheSameLivingRunner) {
    Player* player = SpawnPlayer({0, 0, 0});
    NPC* npc = SettledInRange();
    player->StartCoroutine(player->Push(npc));
    GetParam().during(npc);
    StepSeconds(0.3f);
    // A small allowance for physics noise, far below the 1.0 that a real shove exceeds in the
    // first test.
    EXPECT_LT(HorizontalSpeed(npc), 0.05f);
}

// The last argument turns each case's name into a test name suffix, so names must be unique and
// made of characters gtest accepts, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Mends, PushTarget,
    ::testing::Values(GoneCase{"Dead", [](NPC* n) { n->Die(CauseOfDead::ByFallOut); }},
                      GoneCase{"Respawned", [](NPC* n) { n->ResetProperties(); }},
                      GoneCase{"LeftTheCourse", [](NPC* n) { n->gameObject()->SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Push, TwoRunnersOnOnePointAreShovedTheWayThePlayerTravels) {
    Player* player = SpawnPlayer({0, 0, 0});
    NPC* npc = SpawnNPC({0, 0, 0});
    // Before any physics step separates them.
    player->StartCoroutine(player->Push(npc));
    // Both stand on one point, so the offset between them is zero and normalising it would give
    // NaN. The push has to use the player's own direction instead. The pushed NPC faces against
    // its travel, hence the minus sign.
    const glm::vec3 npcTravel = -npc->trans->forward();
    ASSERT_TRUE(std::isfinite(npcTravel.x) && std::isfinite(npcTravel.z));
    EXPECT_NEAR(glm::dot(npcTravel, glm::vec3(0, 0, 1)), 1.0f, 1e-4f) << "the player faces +z after set-up";
    StepSeconds(0.21f);
    const glm::vec3 v = npc->Rig()->velocity();
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.z));
}

}  // namespace
