/*
 * Hands hand-made lists of seen colliders to the doll's view and checks what becomes of each
 * runner: an NPC is queued, retagged or told to idle, while the player is shot on the spot.
 * Everything enters through view->OnSeen, and the results are read straight afterwards from the
 * queue, the runner's tag, its AI state and isDied. The odds of stopping in time come from the
 * shared GameData, which a test may replace, so the fixture keeps a copy and puts it back at the
 * end. Random is seeded in the fixture, so the rolls repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/flow/GameData.h"
#include "game/hazards/Boss.h"
#include "game/hazards/BossView.h"
#include "game/hazards/Laser.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/Player.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/World.h"
#include "platform/util/Random.h"
#include "tests/game/hazards/HazardFixture.h"

using namespace Doll;

namespace {

// The doll's verdicts, given straight to her judge: the cycle is left out (the doll is switched off, so she
// neither turns her head nor shoots her queue) and red light is set by hand.
class HazardDollJudge : public DollTest::HazardFixture {
protected:
    // The copy is taken before a test can call StopChance; without it, changed odds would stay in
    // the shared data for the tests that follow.
    HazardDollJudge() : original_(GameData::Shared()) {
        Platform::Random::InitState(2024);
        Platform::GameObject* doll = Piece("Doll", {}, {0, 0, 40});
        boss = doll->GetComponent<Boss>();
        view = doll->GetComponent<BossView>();
        boss->SetEnabled(false);
        boss->canLasered = true;
    }
    ~HazardDollJudge() override { GameData::SetShared(original_); }

    // The chance of stopping in time, the same for every intelligence.
    void StopChance(float p) {
        GameData data = GameData::Shared();
        // The entries are indexed by IntelligenceType, so three equal ones make the outcome
        // independent of the type SpawnNPC gives the runner.
        data.config.dollDeadBaseOnNPCType = {p, p, p};
        GameData::SetShared(std::move(data));
    }
    // Every collider the runner carries, as the search would see them.
    static FieldOfView::Seen SeenOf(std::initializer_list<Character*> runners) {
        // A runner adds two entries, col and colTrigger, so a judge that decided per collider
        // would roll or shoot twice for it.
        FieldOfView::Seen seen;
        for (Character* r : runners) {
            seen.emplace_back(r->col.Get());
            seen.emplace_back(r->colTrigger.Get());
        }
        return seen;
    }
    // A running NPC whose last tick saw it in `state`.
    NPC* NPCIn(AIState state, const glm::vec3& at = {0, 0, 30}) {
        NPC* npc = SpawnNPC(at);
        npc->Play();
        // Play is relied on to leave the AI in Move; the running cases that are not told to idle
        // compare CurrentState with it.
        if (state != AIState::Move) npc->AiBehaviour->ChangeState(state);
        // No step runs in here, so the last seen state is written by hand to agree with the state
        // just entered.
        npc->curAIState = state;
        return npc;
    }

    Boss* boss = nullptr;
    BossView* view = nullptr;

private:
    GameData original_;
};

// What the judge is given, followed by what must come of it. The chances used are 1 and 0, so a
// row's outcome does not hang on the seed.
struct NPCCase {
    const char* name;
    AIState seenIn;
    float stopChance;
    bool alreadyQueued;
    // Expected.
    bool queued;
    const char* tag;
    bool toldToIdle;
};

class HazardDollJudgeNPC : public HazardDollJudge, public ::testing::WithParamInterface<NPCCase> {};

TEST_P(HazardDollJudgeNPC, DecidesOncePerRunner) {
    const NPCCase& c = GetParam();
    StopChance(c.stopChance);
    NPC* npc = NPCIn(c.seenIn);
    if (c.alreadyQueued) boss->SetQueueToDie(npc);
    view->OnSeen(SeenOf({npc}));
    EXPECT_EQ(boss->CheckContain(npc), c.queued);
    EXPECT_EQ(boss->NPCsToDie.size(), c.queued ? 1u : 0u) << "queued at most once";
    EXPECT_EQ(npc->gameObject()->tag(), c.tag);
    if (c.toldToIdle) {
        EXPECT_EQ(npc->AiBehaviour->CurrentState(), AIState::Idle);
        // The wait is checked as a range from 4 to 5, ends included, because it is not one fixed
        // number.
        EXPECT_GE(npc->AiBehaviour->IdleWaitTime(), 4.0f);
        EXPECT_LE(npc->AiBehaviour->IdleWaitTime(), 5.0f);
    } else {
        EXPECT_EQ(npc->AiBehaviour->CurrentState(), c.seenIn);
    }
    EXPECT_FALSE(npc->isDied) << "the queue shoots, not the verdict";
}

// A standing NPC survives even a stop chance of 0. One that is down is queued whatever the chance;
// the chance only decides whether it keeps its tag and idles. One already queued is left as it
// was: still tagged Player, still in Move, and in the queue once.
INSTANTIATE_TEST_SUITE_P(
    HazardDollVerdicts, HazardDollJudgeNPC,
    ::testing::Values(NPCCase{"RunningAndStops", AIState::Move, 1.0f, false, false, Tags::Player, true},
                      NPCCase{"RunningAndCaught", AIState::Move, 0.0f, false, true, Tags::Untagged, false},
                      NPCCase{"StandingNeverRolls", AIState::Idle, 0.0f, false, false, Tags::Player, true},
                      NPCCase{"DownAndStops", AIState::Fall, 1.0f, false, true, Tags::Player, true},
                      NPCCase{"DownAndCaught", AIState::Fall, 0.0f, false, true, Tags::Untagged, false},
                      NPCCase{"AlreadyCondemned", AIState::Move, 1.0f, true, true, Tags::Player, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardDollJudge, ThePlayerIsShotOnlyWhileRunningInRedLight) {
    // The first row has all that a shot needs; each of the others changes one condition, so each
    // condition is shown to matter by itself.
    struct Case {
        bool running, red, atGoal, shot;
    } cases[] = {{true, true, false, true}, {false, true, false, false}, {true, false, false, false},
                 {true, true, true, false}};
    for (const Case& c : cases) {
        Player* player = SpawnPlayer({0, 0, 30});
        player->Drive({.run = c.running});
        if (c.atGoal) player->SetIsReachedGoal(true);
        boss->canLasered = c.red;
        view->OnSeen(SeenOf({player}));
        EXPECT_EQ(player->isDied, c.shot) << "running " << c.running << " red " << c.red << " at goal " << c.atGoal;
        if (c.shot) {
            EXPECT_EQ(player->causeOfDead(), CauseOfDead::ByLaser);
        }
        // Each case needs a new player, as death and the reached goal stay on the old one.
        Platform::DestroyImmediate(player->gameObject());
    }
}

TEST_F(HazardDollJudge, ShootingLeavesABeamFromAnEyeThatGoesAfterHalfASecond) {
    Player* player = SpawnPlayer({0, 0, 30});
    player->Drive({.run = true});
    view->OnSeen(SeenOf({player}));
    std::vector<Laser*> beams = Platform::FindObjectsOfType<Laser>();
    ASSERT_EQ(beams.size(), 1u) << "one shot, whatever number of colliders was seen";
    // Point 1 of the line is the eye's end and point 0 the runner's. Either eye is accepted.
    const glm::vec3 eye = beams[0]->_lineRenderer->GetPosition(1);
    const bool fromAnEye = glm::distance(eye, boss->laserPoint[0]->position()) < 1e-4f ||
                           glm::distance(eye, boss->laserPoint[1]->position()) < 1e-4f;
    EXPECT_TRUE(fromAnEye);
    EXPECT_LT(glm::distance(beams[0]->_lineRenderer->GetPosition(0), player->body->position()), 1e-4f);
    StepSeconds(0.6f);
    EXPECT_TRUE(Platform::FindObjectsOfType<Laser>().empty());
}

TEST_F(HazardDollJudge, ARunnerLayerColliderWithoutARunnerIsPassedOver) {
    StopChance(0.0f);
    Platform::GameObject* stray = Box("Stray", {0, 0.5f, 32}, Layers::Runner);
    NPC* npc = NPCIn(AIState::Move);
    // The stray goes first, so a judge that gave up on it would never reach the NPC behind it.
    FieldOfView::Seen seen{stray->GetComponent<Platform::Collider>()};
    for (const auto& c : SeenOf({npc})) seen.push_back(c);
    view->OnSeen(seen);
    EXPECT_TRUE(boss->CheckContain(npc));
}

TEST_F(HazardDollJudge, GreenLightSparesEveryone) {
    // With this chance a running NPC would be condemned in red light, so only the green light can
    // spare it.
    StopChance(0.0f);
    boss->canLasered = false;
    NPC* npc = NPCIn(AIState::Move);
    view->OnSeen(SeenOf({npc}));
    EXPECT_FALSE(boss->CheckContain(npc));
    EXPECT_EQ(npc->gameObject()->tag(), Tags::Player);
}

// Over many seeded trials, each intelligence stops in time as often as the tuning says.
TEST_F(HazardDollJudge, EachIntelligenceStopsInTimeAtItsTunedRate) {
    constexpr int kTrials = 2000;
    const Config& config = GameData::Shared().config;
    NPC* npc = NPCIn(AIState::Move);
    for (IntelligenceType type : {IntelligenceType::Ugly, IntelligenceType::Smart, IntelligenceType::SuperSmart}) {
        npc->SetType(type);
        int stopped = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            // A verdict leaves traces: a runner that stops is idling, one that is caught is
            // untagged and queued. All of it is undone before the next trial, or later trials
            // would not judge a fresh runner.
            npc->AiBehaviour->ChangeState(AIState::Move);
            npc->curAIState = AIState::Move;
            npc->gameObject()->SetTag(Tags::Player);
            boss->NPCsToDie.Clear();
            view->OnSeen(SeenOf({npc}));
            if (!boss->CheckContain(npc)) ++stopped;
        }
        const float p = config.dollDeadBaseOnNPCType[static_cast<size_t>(type)];
        // Standard deviation of a rate measured over kTrials. For p = 0.5 it is sqrt(0.25 / 2000),
        // about 0.011, so the tolerance below is about 0.046. The added 1e-3 keeps some room when
        // p is 0 or 1 and sigma is 0.
        const float sigma = std::sqrt(p * (1.0f - p) / kTrials);
        EXPECT_NEAR(static_cast<float>(stopped) / kTrials, p, 4.0f * sigma + 1e-3f)
            << "intelligence " << static_cast<int>(type);
    }
}

}  // namespace
