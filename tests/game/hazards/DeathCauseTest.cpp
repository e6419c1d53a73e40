#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hazards/Boss.h"
#include "game/hazards/LaserFence.h"
#include "game/hazards/SawTrap.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "platform/physics/Collider.h"
#include "platform/util/Random.h"
#include "tests/game/hazards/HazardFixture.h"

using namespace Doll;

namespace {

enum class Killer { Saw, Fence, Doll };

struct Kill {
    const char* name;
    Killer killer;
    CauseOfDead cause;
    const char* dieType;  // as the NPC "die" event sends it
    const char* revive;   // as the player's "revive" event sends it
};

// A saw, a laser fence and the doll (switched off: she shoots only when told) on one course.
class HazardKills : public DollTest::HazardFixture, public ::testing::WithParamInterface<Kill> {
protected:
    HazardKills() {
        Platform::Random::InitState(11);
        saw = Piece("Saw", {}, {0, 0, 10})->GetComponentInChildren<SawBlade>();
        fence = Piece("LaserFence", {}, {0, 0, 20})->GetComponentInChildren<LaserLine>();
        doll = Piece("Doll", {}, {0, 0, 60})->GetComponent<Boss>();
        doll->SetEnabled(false);
    }

    // The runner meets the killer as it would on the course.
    void Meet(Killer killer, Character& runner) {
        switch (killer) {
            case Killer::Saw: runner.transform().SetPosition(saw->transform().position() * glm::vec3(1, 0, 1)); break;
            case Killer::Fence: runner.transform().SetPosition({0, 0, 20}); break;
            case Killer::Doll: doll->LaseredCharacter(&runner); break;
        }
        StepSeconds(0.2f);
    }
    // Then every killer again, straight to its trigger: its colliders are off once it is dead.
    void MeetAllAgain(Character& runner) {
        saw->OnTriggerEnter(*runner.col);
        fence->OnTriggerEnter(*runner.col);
        doll->LaseredCharacter(&runner);
    }

    SawBlade* saw = nullptr;
    LaserLine* fence = nullptr;
    Boss* doll = nullptr;
};

TEST_P(HazardKills, ARunnerDiesOnceOfItsFirstKillerAndTheEventsNameItAsEver) {
    const Kill& k = GetParam();
    NPC* npc = SpawnNPC({0, 0, 4});
    Player* player = SpawnPlayer({0, 0, -20});  // out of his push range
    Settle();
    for (Character* runner : {static_cast<Character*>(npc), static_cast<Character*>(player)}) {
        Meet(k.killer, *runner);
        MeetAllAgain(*runner);
        ASSERT_TRUE(runner->isDied) << runner->gameObject()->name();
        EXPECT_EQ(runner->causeOfDead(), k.cause) << runner->gameObject()->name();
    }
    EXPECT_EQ(analytics, std::vector<std::string>{std::string("die level=1 die_type=") + k.dieType});
    player->Revive();
    EXPECT_EQ(analytics.back(), std::string("revive revive=") + k.revive);
}

INSTANTIATE_TEST_SUITE_P(
    ByKiller, HazardKills,
    ::testing::Values(Kill{"Saw", Killer::Saw, CauseOfDead::BySaw, "Saw", "BySaw"},
                      Kill{"Fence", Killer::Fence, CauseOfDead::ByLaserFence, "Laze_Fence", "ByLaze"},
                      Kill{"Doll", Killer::Doll, CauseOfDead::ByLaser, "Laze_Boss", "ByLaze"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
