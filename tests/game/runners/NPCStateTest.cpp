/*
 * Drives NPCs through their state machine and checks the state, heading, speed and bookkeeping
 * that follow. A test spawns a runner, usually starts it with Play, then orders a state through
 * AiBehaviour or uses a call such as Pushed or Die that leads to one. Time is stepped to just
 * before and just after an expected change, so that both early and late changes fail. The obstacle
 * test runs the same body once per table row. Expected speeds, delays and chances come from the
 * shared GameData and BoosterData rather than from literals.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <ostream>

#include "game/flow/GameData.h"
#include "game/hazards/GlassFloor.h"
#include "game/runners/MovingObstacle.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/NPCActions.h"
#include "game/runners/RunnerTuning.h"
#include "model/data/BoosterData.h"
#include "model/data/Config.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/util/Random.h"
#include "tests/game/runners/RunnerFixture.h"

using namespace Doll;

namespace {

class NPCStates : public DollTest::RunnerFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts from the same
    // random sequence whatever ran before it.
    NPCStates() { Platform::Random::InitState(20240611); }

    static AIState State(NPC* npc) { return npc->AiBehaviour->GetCurrentState(); }
    // The body's forward axis points against its run, hence the minus: a runner heading for +z has
    // forward (0, 0, -1).
    static glm::vec3 Travel(NPC* npc) { return -npc->trans->forward(); }
};

TEST_F(NPCStates, PlayMovesAtOnceAndATimedIdleEndsOnItsOwn) {
    NPC* npc = SpawnNPC({0, 0, 0});
    Settle();
    EXPECT_EQ(State(npc), AIState::Idle);
    EXPECT_FALSE(npc->AiBehaviour->IsCalculating());
    npc->Play();
    EXPECT_EQ(State(npc), AIState::Move) << "Idle -> Move within Play";

    // The wait has to be set before the change to Idle that uses it. Counted from that change, the
    // checks fall at 2.9 s (still idle) and 3.1 s (moving). A timer restarted by the second
    // request at 2 s would still be idle at the last check.
    npc->AiBehaviour->SetIdleWaitTime(3.0f);
    npc->AiBehaviour->ChangeState(AIState::Idle);
    StepSeconds(2.0f);
    // Idling again with another wait does not restart the timer.
    npc->AiBehaviour->SetIdleWaitTime(30.0f);
    npc->AiBehaviour->ChangeState(AIState::Idle);
    StepSeconds(0.9f);
    EXPECT_EQ(State(npc), AIState::Idle);
    StepSeconds(0.2f);
    EXPECT_EQ(State(npc), AIState::Move);
}

TEST_F(NPCStates, TheFirstIdleAndTheForeverWaitNeverTimeOut) {
    NPC* first = SpawnNPC({-1, 0, 0});
    // Starts the machine without Play, so the runner is ticked but stays in the Idle it began
    // with. This keeps the test apart from a machine that merely gets no ticks.
    first->AiBehaviour->StartCalculating();
    NPC* podium = SpawnNPC({1, 0, 0});
    podium->Play();
    podium->AiBehaviour->SetIdleWaitTime(IdleAction::waitInfinite);
    podium->AiBehaviour->ChangeState(AIState::Idle);
    StepSeconds(10.0f);
    EXPECT_EQ(State(first), AIState::Idle);
    EXPECT_EQ(State(podium), AIState::Idle);
}

TEST_F(NPCStates, RequestsOutsideTheSixStatesAndAStoppedMachineChangeNothing) {
    NPC* npc = SpawnNPC({0, 0, 0});
    npc->Play();
    // Valid states are 0 to 5, so 6 is the first value past the end.
    npc->AiBehaviour->ChangeState(static_cast<AIState>(6));
    EXPECT_EQ(State(npc), AIState::Move);
    // The wait is far shorter than the second stepped below, so a machine that was still ticking
    // would have left Idle by the check.
    npc->AiBehaviour->SetIdleWaitTime(0.1f);
    npc->AiBehaviour->ChangeState(AIState::Idle);
    npc->Stop();
    StepSeconds(1.0f);
    EXPECT_EQ(State(npc), AIState::Idle) << "no ticks reach a stopped machine";
}

// Counted from the push, the runner on the course is checked at 1.9 s (down), 2.05 s (just up and
// idle) and 2.2 s (running, as its short idle ended at about 2.1 s). The windows are narrow, so a
// change to either delay has to be matched here.
TEST_F(NPCStates, AKnockedDownNPCGetsUpAfterTwoSecondsUnlessItIsOffTheCourse) {
    NPC* onCourse = SpawnNPC({0, 0, 0});
    NPC* offCourse = SpawnNPC({20, 0, 0});  // beside the floor: it falls
    Settle();
    for (NPC* npc : {onCourse, offCourse}) {
        npc->Play();
        npc->Pushed({1, 0, 0});
        EXPECT_EQ(State(npc), AIState::Fall);
    }
    StepSeconds(1.9f);
    EXPECT_EQ(State(onCourse), AIState::Fall);
    StepSeconds(0.15f);
    EXPECT_EQ(State(onCourse), AIState::Idle);
    StepSeconds(0.15f);
    EXPECT_EQ(State(onCourse), AIState::Move) << "the idle after standing up lasts 0.1 s";
    EXPECT_LT(offCourse->transform().position().y, 0.0f);
    EXPECT_EQ(State(offCourse), AIState::Fall);
}

TEST_F(NPCStates, LeavingFallCancelsThePendingStandUp) {
    NPC* npc = SpawnNPC({0, 0, 0});
    Settle();
    npc->Play();
    npc->Pushed({0, 0, 1});
    StepSeconds(1.5f);
    npc->AiBehaviour->ChangeState(AIState::Move);
    // Each frame is checked because a leftover stand-up would pass through a short Idle and return
    // to Move, which a single check at the end could miss.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_EQ(State(npc), AIState::Move) << "frame " << frame;
    }
}

// Lets a test choose the answer to IsMoving. It is a component so that it can sit on the tagged
// obstacle, and a MovingObstacle so that it can be asked whether it moves.
struct FakeSaw : Platform::Component, MovingObstacle {
    bool moving = false;
    bool IsMoving() const override { return moving; }
};

// What an NPC running straight at an obstacle just right of its path does, by intelligence.
struct ObstacleCase {
    IntelligenceType type;
    const char* tag;
    bool moving;
    AIState state;
    int sideways;  // sign of the travel's x after one tick: 0 still straight ahead, -1 away to the left
};

// GoogleTest finds this by argument-dependent lookup to name a failing row, so it has to stay in
// the namespace of ObstacleCase.
void PrintTo(const ObstacleCase& c, std::ostream* os) {
    // Indexed by the enum's value, so the names must keep the order of IntelligenceType.
    static constexpr const char* kTypes[] = {"Ugly", "Smart", "SuperSmart"};
    *os << kTypes[static_cast<int>(c.type)] << " NPC at a " << (c.moving ? "moving " : "still ") << '"' << c.tag << '"';
}

class NPCObstacles : public NPCStates, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(NPCObstacles, SeeOnlyWhatTheirIntelligenceAllows) {
    const ObstacleCase& c = GetParam();
    NPC* npc = SpawnNPC({0, 0, 0}, c.type);
    // The obstacle stands 0.9 ahead and 0.1 to the right, which makes left the shorter way round
    // and gives the sidestep a definite sign.
    Platform::GameObject* obstacle = Obstacle(c.tag, {0.1f, 0.5f, 0.9f});
    obstacle->AddComponent<FakeSaw>()->moving = c.moving;
    Settle();
    npc->Play();
    npc->SetRotate({0, 0, 1});
    npc->coolDown = 100.0f;  // no random heading this tick
    Step();
    EXPECT_EQ(State(npc), c.state);
    const float x = Travel(npc).x;
    if (c.sideways == 0) {
        EXPECT_NEAR(x, 0.0f, 1e-4f);
    } else {
        // The product is positive only when the sign matches: with sideways -1, a travel x of -0.5
        // gives 0.5 and passes, while 0.5 gives -0.5 and fails.
        EXPECT_GT(x * static_cast<float>(c.sideways), 0.1f) << "x = " << x;
    }
}

// Read the rows by tag. Ugly runs straight on at a saw or a fence but does turn from a table.
// Smart turns from both the saw and the fence. SuperSmart waits for a moving saw and goes round a
// still one, which is why the moving flag matters.
INSTANTIATE_TEST_SUITE_P(
    ByIntelligence, NPCObstacles,
    ::testing::Values(ObstacleCase{IntelligenceType::Ugly, "SawTrap", true, AIState::Move, 0},
                      ObstacleCase{IntelligenceType::Smart, "SawTrap", true, AIState::Move, -1},
                      ObstacleCase{IntelligenceType::SuperSmart, "SawTrap", true, AIState::Idle, 0},
                      ObstacleCase{IntelligenceType::SuperSmart, "SawTrap", false, AIState::Move, -1},
                      ObstacleCase{IntelligenceType::Ugly, "Laze Fence", false, AIState::Move, 0},
                      ObstacleCase{IntelligenceType::Smart, "Laze Fence", false, AIState::Move, -1},
                      ObstacleCase{IntelligenceType::Ugly, "Table", false, AIState::Move, -1}));

TEST_F(NPCStates, AWaitingSuperSmartNPCStandsStillUntilItMovesOn) {
    NPC* npc = SpawnNPC({0, 0, 0}, IntelligenceType::SuperSmart);
    Obstacle("SawTrap", {0.1f, 0.5f, 0.9f})->AddComponent<FakeSaw>()->moving = true;
    Settle();
    npc->Play();
    npc->SetRotate({0, 0, 1});
    npc->coolDown = 100.0f;
    const float z = npc->transform().position().z;
    StepSeconds(0.45f);
    EXPECT_EQ(State(npc), AIState::Idle);
    // The state alone would not reveal a runner that idles but still slides on with its old
    // velocity, so its place is compared too.
    EXPECT_NEAR(npc->transform().position().z, z, 0.05f);
}

TEST_F(NPCStates, AtTheRightEdgeItTurnsBackEveryTickUntilInside) {
    NPC* npc = SpawnNPC({3.5f, 0, 0}, IntelligenceType::Ugly);
    Settle();
    npc->Play();
    int ticks = 0;
    // The tick limit keeps a runner that never gets back inside from hanging the test; the check
    // after the loop then reports it.
    while (npc->transform().position().x > 3.3f && ticks < 120) {
        Step();
        ++ticks;
        // Asked again because the step has just moved the runner. On the tick that brings it
        // inside, its heading is no longer bound to point left.
        if (npc->transform().position().x > 3.3f) {
            EXPECT_LT(Travel(npc).x, -0.7f) << "tick " << ticks;
        }
    }
    EXPECT_LT(ticks, 120);
}

TEST_F(NPCStates, FreezingHalvesSpeedAndAnimationAndLeavingRestoresTheTypeSpeed) {
    NPC* npc = SpawnNPC({0, 0, 0}, IntelligenceType::Smart);
    const float typeSpeed = GameData::Shared().config.speedBaseOnNPCType[1];
    const float slowDown = BoosterData::Shared().speedDownEnemyFreeze;
    npc->Play();
    // Set apart from the type's speed so that the two can be told apart on leaving. With a type
    // speed of 4 and a slowdown of 2, the runner goes from 6 to 3 while frozen and then to 4, not
    // back to 6.
    npc->speed = typeSpeed * 1.5f;  // a speed of its own before the freeze
    npc->AiBehaviour->ChangeState(AIState::Freeze);
    EXPECT_FLOAT_EQ(npc->speed, typeSpeed * 1.5f / slowDown);
    EXPECT_FLOAT_EQ(npc->anim->speed(), 1.0f / slowDown);
    EXPECT_EQ(npc->skinMesh.front()->instanceColor, RunnerTuning::Shared().freezeTint);
    npc->AiBehaviour->ChangeState(AIState::Move);
    EXPECT_FLOAT_EQ(npc->speed, typeSpeed);
    EXPECT_FLOAT_EQ(npc->anim->speed(), 1.0f);
    EXPECT_EQ(npc->skinMesh.front()->instanceColor, npc->baseTint);
}

TEST_F(NPCStates, AJumpLandsAtItsOwnHeightThenWaitsTheBridgeDelay) {
    NPC* npc = SpawnNPC({0, 0, 0}, IntelligenceType::Ugly);
    Settle();
    const float y0 = npc->transform().position().y;
    npc->Play();
    // The height of 2 is there to be ignored: the hop must use only the target's x and z and come
    // down at y0.
    npc->AiBehaviour->SetJumpDestination({0, 2, 3});
    npc->AiBehaviour->ChangeState(AIState::Jump);
    EXPECT_TRUE(npc->onJumping);
    StepSeconds(0.5f);
    EXPECT_GT(npc->transform().position().y, y0 + 0.1f) << "in the air";
    StepSeconds(0.4f);
    EXPECT_FALSE(npc->onJumping);
    EXPECT_NEAR(npc->transform().position().z, 3.0f, 0.1f);
    EXPECT_NEAR(npc->transform().position().y, y0, 0.05f);
    EXPECT_EQ(State(npc), AIState::Idle);
    EXPECT_FLOAT_EQ(npc->AiBehaviour->IdleWaitTime(), GameData::Shared().config.bridgeDelayBaseOnNPCType[0]);
}

TEST_F(NPCStates, ADeathIsReportedAndCountsAsAKillOnlyWhenPushed) {
    NPC* pushed = SpawnNPC({-1, 0, 0});
    NPC* alone = SpawnNPC({1, 0, 0});
    pushed->Play();
    alone->Play();
    // The tag alone is what makes a death count as a kill, so it is set directly, without a push
    // that would also change the state.
    pushed->gameObject()->SetTag("Pushed");
    pushed->Die(CauseOfDead::BySaw);
    alone->Die(CauseOfDead::ByLaserFence);
    EXPECT_EQ(State(pushed), AIState::Dead);
    EXPECT_EQ(State(alone), AIState::Dead);
    // The whole log is compared, so order and number matter: the pushed runner yields a kill
    // followed by a death, the other one only a death, and Play must report nothing.
    EXPECT_EQ(analytics, (std::vector<std::string>{"kill_npc level=1", "die level=1 die_type=Saw",
                                                   "die level=1 die_type=Laze_Fence"}));
}

TEST_F(NPCStates, OnTheGlassBridgeTheNextTileDecidesTheHeading) {
    NPC* npc = SpawnNPC({0, 0, 0});
    auto tile = [](const glm::vec3& at) {
        Platform::GameObject* o = Platform::GameObject::Create("Tile");
        o->transform().SetPosition(at);
        return o->AddComponent<GlassFloor>();
    };
    GlassFloor* here = tile({0, 0, 0});
    GlassFloor* ahead = tile({2, 0, 2});
    // Listed as a neighbour as well, so the choice of ahead shows that the tile the runner came
    // from is passed over.
    GlassFloor* behind = tile({0, 0, -2});
    Step();  // the tiles look for their neighbours when they start: here they are set by hand
    here->neighbours = {ahead, behind};
    here->isLastBlock = false;
    npc->onGlassFloor = here;
    npc->preGlassFloor = behind;  // where it came from: never hopped back to while another is whole
    npc->Play();
    Step();
    EXPECT_EQ(npc->des.Get(), ahead);
    // From the origin to (2, 0, 2) the unit heading is about (0.707, 0, 0.707). A dot product of 1
    // means that the runner faces exactly that way.
    EXPECT_NEAR(glm::dot(Travel(npc), glm::normalize(glm::vec3(1, 0, 1))), 1.0f, 1e-3f);
    EXPECT_TRUE(npc->onGlassFloor) << "still on the bridge";

    // A hop: the tile forgets it, and the next landing chooses again; the last row lets it off the bridge.
    here->holdingCharacters.emplace_back(npc);
    npc->AiBehaviour->SetJumpDestination(ahead->transform().position());
    npc->AiBehaviour->ChangeState(AIState::Jump);
    npc->JumpTo({5, 0, 5});  // a second hop while in the air starts nothing
    EXPECT_EQ(npc->preGlassFloor.Get(), here);
    EXPECT_TRUE(here->holdingCharacters.empty());
    EXPECT_FALSE(npc->isFindedNext);
    StepSeconds(0.85f);
    // Landing at x 2 also proves that the refused second hop did not redirect the first, which
    // would have ended at x 5.
    EXPECT_NEAR(npc->transform().position().x, 2.0f, 0.05f);
    // The same tile is turned into a last one and handed back to the runner, though its body is
    // now over another. The link in onGlassFloor is what counts here, not the position.
    here->isLastBlock = true;
    npc->onGlassFloor = here;
    npc->AiBehaviour->ChangeState(AIState::Move);
    Step();
    EXPECT_FALSE(npc->onGlassFloor);
}

TEST_F(NPCStates, ALaserDeathTakesTheRunnerOffItsTile) {
    NPC* npc = SpawnNPC({0, 0, 0});
    GlassFloor* tile = Platform::GameObject::Create("Tile")->AddComponent<GlassFloor>();
    // Both directions of the link are filled in by hand, the tile's list and the runner's two
    // pointers, so that each has something to clear.
    tile->holdingCharacters.emplace_back(npc);
    npc->onGlassFloor = tile;
    npc->preGlassFloor = tile;
    npc->Die(CauseOfDead::ByLaser);
    EXPECT_TRUE(tile->holdingCharacters.empty());
    EXPECT_FALSE(npc->onGlassFloor);
    EXPECT_FALSE(npc->preGlassFloor);
}

TEST_F(NPCStates, ARespawnedNPCRunsAgainFromItsHomeShortlyAfter) {
    NPC* npc = SpawnNPC({1, 0, 2});
    Settle();
    npc->Play();
    StepSeconds(1.0f);
    // Makes sure that the runner has left its home at z 2; otherwise the distance check after the
    // respawn would prove nothing.
    ASSERT_GT(npc->transform().position().z, 5.0f);
    npc->Die(CauseOfDead::BySaw);
    npc->RespawnNPC();
    EXPECT_NEAR(glm::distance(npc->transform().position(), glm::vec3(1, 0, 2)), 0.0f, 1e-4f);
    // The position returns within RespawnNPC, but life comes back later: still dead at 0.3 s,
    // alive and idle at 0.45 s, running by 0.65 s.
    StepSeconds(0.3f);
    EXPECT_TRUE(npc->isDied);
    StepSeconds(0.15f);
    EXPECT_FALSE(npc->isDied);
    EXPECT_TRUE(npc->trans->gameObject()->activeSelf());
    EXPECT_TRUE(npc->col->enabled());
    EXPECT_EQ(State(npc), AIState::Idle);
    StepSeconds(0.2f);
    EXPECT_EQ(State(npc), AIState::Move);
}

// What the AI orders, told between two ticks (as hazards tell it), its runner does at once: it stands at once,
// or keeps the velocity it has where the new state runs on (its way is then given by its next tick).
TEST_F(NPCStates, TheAIDrivesItsRunnerAtOnceWhenToldBetweenTicks) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and get
        // the runner as their argument.
        void (*tell)(NPC&);
        bool frozen;  // running in the freeze aura when told
        AIState state;
        bool running;
        bool keepsVelocity;
    };
    const Case cases[] = {
        {"stopped for a while", [](NPC& n) { n.StopFor(5.0f); }, false, AIState::Idle, false, false},
        {"knocked over", [](NPC& n) { n.Pushed({1, 0, 0}); }, false, AIState::Fall, false, false},
        {"frozen", [](NPC& n) { n.Freeze(); }, false, AIState::Freeze, true, true},
        {"thawed", [](NPC& n) { n.Unfreeze(); }, true, AIState::Move, true, true},
        {"dropping through glass", [](NPC& n) { n.DropThroughGlass(); }, false, AIState::Dead, false, false},
    };
    float x = -2.0f;
    for (const Case& c : cases) {
        NPC* npc = SpawnNPC({x, 0, 0});
        x += 1.0f;
        Settle();
        npc->Play();
        npc->coolDown = 100.0f;
        npc->SetRotate({0, 0, 1});
        Step(10);
        if (c.frozen) {
            // Freezing first and stepping once makes the velocity measured below that of a frozen
            // runner, which thawing must then leave untouched.
            npc->Freeze();
            Step();
        }
        // No step may come between this reading and the one after the call, or a tick could hide
        // what the call itself did.
        const glm::vec3 before = npc->Rig()->velocity();
        ASSERT_GT(before.z, 1.0f) << c.name;
        c.tell(*npc);
        EXPECT_EQ(State(npc), c.state) << c.name;
        EXPECT_EQ(npc->IsRun(), c.running) << c.name;
        const glm::vec3 after = npc->Rig()->velocity();
        if (c.keepsVelocity) {
            EXPECT_EQ(after, before) << c.name;
        } else {
            // Vertical speed is left out, so a runner that is falling may still pass.
            EXPECT_EQ(glm::vec2(after.x, after.z), glm::vec2(0.0f)) << c.name;
        }
        // Takes the runner out of the scene so that it cannot disturb the next case, which starts
        // only 1 to its right.
        npc->gameObject()->SetActive(false);
    }
}

TEST_F(NPCStates, TheDollsQuestionFollowsTheStopChanceOfTheType) {
    // dollDeadBaseOnNPCType is the chance of stopping in time.
    NPC* npc = SpawnNPC({0, 0, 0}, IntelligenceType::Ugly);
    const float chance = GameData::Shared().config.dollDeadBaseOnNPCType[0];
    int stops = 0;
    constexpr int kAsks = 4000;
    for (int i = 0; i < kAsks; ++i) stops += npc->CheckRun() ? 1 : 0;
    // For 4000 asks the standard deviation of the share is at most sqrt(0.25 / 4000), about 0.008,
    // so the tolerance of 0.03 leaves more than three of them on either side.
    EXPECT_NEAR(static_cast<float>(stops) / kAsks, chance, 0.03f);
}

}  // namespace
