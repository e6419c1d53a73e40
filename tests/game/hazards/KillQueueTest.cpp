/*
 * Checks the queue of condemned runners, first alone and then driven by the boss in a stepped
 * world. Alone, it must hand runners out in the order pushed, refuse a second entry for the same
 * life and pass over those whose condemnation has lapsed. With the boss, queued NPCs die one by
 * one at a set interval, and those still waiting at green light are let off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/hazards/Boss.h"
#include "game/hazards/CondemnedQueue.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "model/data/SceneConstants.h"
#include "platform/scene/World.h"
#include "platform/util/Random.h"
#include "tests/game/hazards/HazardFixture.h"

using namespace Doll;

namespace {

class HazardDollKillQueue : public DollTest::HazardFixture {
protected:
    // A fixed seed makes whatever is drawn at random repeat from run to run.
    HazardDollKillQueue() { Platform::Random::InitState(11); }

    // Places the runners 2 apart in x at z = 20: three of them stand at -2, 0 and 2. The order of
    // the returned list is the order the tests condemn them in.
    std::vector<NPC*> Crowd(int n) {
        std::vector<NPC*> out;
        for (int i = 0; i < n; ++i) {
            NPC* npc = SpawnNPC({-2.0f + 2.0f * static_cast<float>(i), 0, 20});
            npc->Play();
            out.push_back(npc);
        }
        return out;
    }
};

// What may happen to a condemned NPC before its turn: each makes it someone the doll no longer means.
struct Fate {
    const char* name;
    std::function<void(NPC&)> befall;
};

class HazardDollKillQueueFates : public HazardDollKillQueue, public ::testing::WithParamInterface<Fate> {};

TEST_P(HazardDollKillQueueFates, ARunnerNoLongerCondemnedIsSkippedAtItsTurn) {
    std::vector<NPC*> crowd = Crowd(3);
    CondemnedQueue queue;
    for (NPC* npc : crowd) EXPECT_TRUE(queue.Push(npc));
    // The middle runner is the one struck, so the queue has to step over a lapsed entry to reach a
    // good one. After the Destroyed fate crowd[1] points at a dead object; the test does not use
    // it again.
    GetParam().befall(*crowd[1]);
    EXPECT_EQ(queue.PopNext(), crowd[0]);
    EXPECT_EQ(queue.PopNext(), crowd[2]) << GetParam().name;
    EXPECT_EQ(queue.PopNext(), nullptr);
}

// The generator turns each name into part of the test's name, which is why they are single words
// without spaces.
INSTANTIATE_TEST_SUITE_P(
    HazardDollFates, HazardDollKillQueueFates,
    ::testing::Values(Fate{"Respawned", [](NPC& n) { n.ResetProperties(); }},
                      Fate{"Pooled", [](NPC& n) { n.gameObject()->SetActive(false); }},
                      Fate{"Destroyed", [](NPC& n) { Platform::DestroyImmediate(n.gameObject()); }},
                      Fate{"KilledByASaw", [](NPC& n) { n.Die(CauseOfDead::BySaw); }},
                      Fate{"FellOff", [](NPC& n) { n.AiBehaviour->ChangeState(AIState::Dead); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardDollKillQueue, ARunnerIsQueuedOnceAndARespawnedOneMayBeCondemnedAfresh) {
    NPC* npc = Crowd(1)[0];
    CondemnedQueue queue;
    EXPECT_TRUE(queue.Push(npc));
    EXPECT_FALSE(queue.Push(npc));
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_TRUE(queue.Contains(npc));
    npc->ResetProperties();
    EXPECT_FALSE(queue.Contains(npc)) << "its new life was never condemned";
    // Two entries for one pointer may now be queued, one for each life; the pops below must yield
    // the runner once.
    EXPECT_TRUE(queue.Push(npc));
    EXPECT_EQ(queue.PopNext(), npc);
    EXPECT_EQ(queue.PopNext(), nullptr) << "the old life's entry is dropped";
}

TEST_F(HazardDollKillQueue, CondemnedRunnersFallOneEveryDeltaAndTheRestAreSparedAtGreenLight) {
    Platform::GameObject* doll = Piece("Doll", {{"timeWaitToResetHead", 0.0f}, {"deltaLazeTime", 0.25f}}, {0, 0, 40});
    auto* boss = doll->GetComponent<Boss>();
    Step();  // the cycle starts, its first green light clears the queue
    std::vector<NPC*> crowd = Crowd(4);
    for (NPC* npc : crowd) {
        // Untagged is the mark of a condemned runner, set here by hand since no red light has
        // judged these.
        npc->gameObject()->SetTag(Tags::Untagged);
        boss->SetQueueToDie(npc);
    }
    // A repeat for a runner already waiting: it must not add a fifth shot or shift the others'
    // times.
    boss->SetQueueToDie(crowd[0]);
    std::vector<float> deaths;
    for (int f = 1; f <= 60; ++f) {
        Step();
        // A death counts only for the runner whose turn is next. The size test has to come before
        // the index, or crowd[4] would be read once all four are dead.
        for (NPC* npc : crowd)
            if (npc->isDied && deaths.size() < 4 && npc == crowd[deaths.size()]) deaths.push_back(f * kFrame);
    }
    ASSERT_EQ(deaths.size(), 4u) << "each once, in the order condemned";
    // Deaths are seen only on whole frames, so a gap may miss 0.25 s by a frame or so.
    for (size_t i = 1; i < deaths.size(); ++i) EXPECT_NEAR(deaths[i] - deaths[i - 1], 0.25f, 1.5f * kFrame);
    for (NPC* npc : crowd) EXPECT_EQ(npc->causeOfDead(), CauseOfDead::ByLaser);

    // A long wait between shots: green light comes before the last two are shot. They stand where they are,
    // so that the next red light has nothing to judge.
    boss->deltaLaserTime = 100.0f;
    std::vector<NPC*> late = Crowd(3);
    for (NPC* npc : late) {
        npc->Stop();
        npc->gameObject()->SetTag(Tags::Untagged);
        boss->SetQueueToDie(npc);
    }
    // With 100 s between shots only the first of the three can be hit in this time; the other two
    // are still queued when the light turns green.
    StepSeconds(11.0f);  // past the end of the first red light, before the second
    EXPECT_TRUE(boss->NPCsToDie.empty());
    EXPECT_TRUE(late[0]->isDied);
    for (NPC* npc : {late[1], late[2]}) {
        EXPECT_FALSE(npc->isDied);
        EXPECT_EQ(npc->gameObject()->tag(), Tags::Untagged) << "spared, and condemned until it runs again";
    }
}

}  // namespace
