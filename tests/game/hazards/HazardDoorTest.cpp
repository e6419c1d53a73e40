/*
 * Sends NPCs and a player into a gate standing across the track and checks whom it holds, for how
 * long and where they end up. Some tests let a runner reach the gate by stepping the world; others
 * call the gate's trigger handler directly, so that the contact comes at a chosen moment and with
 * a chosen collider. The outcome is read from the state of the NPC's behaviour, its wait time and
 * its position.
 */
#include <gtest/gtest.h>

#include "game/hazards/Door.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerContext.h"
#include "model/data/Config.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"
#include "tests/game/hazards/HazardFixture.h"

using namespace Doll;

namespace {

class HazardDoor : public DollTest::HazardFixture {
protected:
    static constexpr float kDoorZ = 4.0f;

    // One gate as wide as the runners' floor, so that whoever runs down it passes the gate.
    Door* Gate(bool isHard) {
        return Piece("Door", {{"isHard", isHard}, {"width", 7.6}}, {0, 0, kDoorZ})->GetComponent<Door>();
    }
    // The NPC starts 1.5 units short of the gate, at z = 2.5, and faces +z, so that stepping the
    // world alone carries it in.
    NPC* RunningNPC(IntelligenceType type, float x) {
        NPC* npc = SpawnNPC({x, 0.05f, kDoorZ - 1.5f}, type);
        npc->Play();
        npc->SetRotate({0, 0, 1});
        return npc;
    }
};

TEST_F(HazardDoor, HoldsAnNPCForTheTimeItsIntelligenceTakesAtAnEasyOrAHardGate) {
    for (bool isHard : {false, true}) {
        Gate(isHard);
        const IntelligenceTable& table =
            isHard ? RunnerConfig().timeHardGateBaseOnNPCType : RunnerConfig().timeEasyGateBaseOnNPCType;
        for (IntelligenceType type : {IntelligenceType::Ugly, IntelligenceType::Smart, IntelligenceType::SuperSmart}) {
            const std::string name = std::string(isHard ? "hard " : "easy ") + std::to_string(static_cast<int>(type));
            NPC* npc = RunningNPC(type, 0.0f);
            // The run-up must end in a hold within 120 frames; counting starts only then, so the
            // way to the gate is not part of the held time.
            ASSERT_TRUE(StepUntil([&] { return npc->AiBehaviour->CurrentState() == AIState::Idle; }, 120)) << name;
            int held = 0;
            // The cap of 600 frames makes an NPC that stays idle fail the time check below instead
            // of looping without end.
            while (npc->AiBehaviour->CurrentState() == AIState::Idle && held < 60 * 10) {
                Step();
                ++held;
            }
            EXPECT_NEAR(held * kFrame, table[static_cast<size_t>(type)], 3 * kFrame) << name;
            EXPECT_NEAR(npc->transform().position().z, kDoorZ + Door::kPullDistance, 0.3f)
                << name << ": pulled a step past the gate";
            // Out of the way before the next type starts from the same spot.
            npc->gameObject()->SetActive(false);
        }
        // The gate was built under the course root and goes with it. Piece() builds under
        // `course`, so a new root has to be there before the hard gate is made.
        Platform::DestroyImmediate(course);
        course = Platform::GameObject::Create("Course");
        Step();
    }
}

TEST_F(HazardDoor, AKnockedDownNPCSlidesThroughAndWaitsLongOnceItIsUp) {
    Door* door = Gate(false);
    NPC* npc = SpawnNPC({0, 0.05f, kDoorZ - 1.0f});
    npc->Play();
    Step();
    npc->Pushed({0, 0, 1});
    Step();
    ASSERT_EQ(npc->curAIState, AIState::Fall);
    // Called by hand so that the contact surely comes while the NPC is down, wherever its slide
    // has taken it.
    door->OnTriggerEnter(*npc->col);
    EXPECT_EQ(npc->AiBehaviour->CurrentState(), AIState::Fall) << "not stopped while down";
    EXPECT_TRUE(npc->AiBehaviour->IsFallInBakeGate());
    ASSERT_TRUE(StepUntil([&] { return npc->AiBehaviour->CurrentState() == AIState::Idle; }, 60 * 3));
    EXPECT_GE(npc->AiBehaviour->IdleWaitTime(), 10.0f);
    EXPECT_LE(npc->AiBehaviour->IdleWaitTime(), 20.0f);
}

TEST_F(HazardDoor, AnNPCIsHeldOncePerLifeWhicheverOfItsCollidersEnters) {
    Door* door = Gate(true);
    NPC* npc = RunningNPC(IntelligenceType::Smart, 0.0f);
    Step();
    door->OnTriggerEnter(*npc->col);
    ASSERT_EQ(npc->AiBehaviour->CurrentState(), AIState::Idle);
    // Put back to running, so that a second hold would show as a return to Idle.
    npc->AiBehaviour->ChangeState(AIState::Move);
    door->OnTriggerEnter(*npc->colTrigger);
    EXPECT_EQ(npc->AiBehaviour->CurrentState(), AIState::Move) << "the same runner's second collider";
    npc->ResetProperties();  // a respawn: a new life
    door->OnTriggerEnter(*npc->col);
    EXPECT_EQ(npc->AiBehaviour->CurrentState(), AIState::Idle) << "met afresh after a respawn";
}

TEST_F(HazardDoor, LetsThePlayerRunOnThrough) {
    Door* door = Gate(false);
    Player* player = SpawnPlayer({0, 0.05f, kDoorZ});
    // The resting position is taken after settling, so that only a pull by the gate could show up
    // as movement.
    Settle();
    const glm::vec3 at = player->transform().position();
    door->OnTriggerEnter(*player->col);
    EXPECT_FALSE(Platform::Tween::IsTweening(player->transform())) << "no pull";
    Step();
    EXPECT_NEAR(glm::distance(player->transform().position(), at), 0.0f, 0.05f);
}

}  // namespace
