/*
 * Tests how a runner dies, hops, dresses, walks to the podium and obeys a driver, mostly on a
 * freshly spawned NPC. Timed effects are checked by stepping the simulation to moments before and
 * after they are due, while the results of a death, a reset or a driver's order are mostly read at
 * once, with no step between. Settle comes first wherever a runner's position or velocity is
 * measured.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/runners/CharacterName.h"
#include "game/runners/CharacterSkin.h"
#include "game/runners/CrownSwitcher.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/Player.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "presentation/art/RunnerAccessories.h"
#include "tests/game/runners/RunnerFixture.h"

using namespace Doll;

namespace {

class Runners : public DollTest::RunnerFixture {};

TEST_F(Runners, ARunnerDiesOnceAndAFallOnlyStopsTheBody) {
    NPC* laserd = SpawnNPC({-1, 0, 0});
    laserd->Die(CauseOfDead::ByLaserFence);
    // The first cause stands: a second Die on a dead runner changes nothing.
    laserd->Die(CauseOfDead::BySaw);
    EXPECT_EQ(laserd->causeOfDead(), CauseOfDead::ByLaserFence);

    NPC* fallen = SpawnNPC({1, 0, 0});
    Settle();
    fallen->Die(CauseOfDead::ByFallOut);
    EXPECT_TRUE(fallen->isDied);
    // With its colliders and gravity off, the body neither blocks other runners nor is pulled
    // farther down, and it also leaves the Runner layer.
    EXPECT_FALSE(fallen->col->enabled());
    EXPECT_FALSE(fallen->colTrigger->enabled());
    EXPECT_FALSE(fallen->Rig()->useGravity());
    EXPECT_EQ(fallen->gameObject()->layer(), Layers::Default);
    EXPECT_TRUE(fallen->trans->gameObject()->activeSelf()) << "the body stays visible";
    EXPECT_FALSE(fallen->CharacterName->IsShown());
}

TEST_F(Runners, ALaserDeathHidesTheBodyAfterTheFire) {
    NPC* npc = SpawnNPC({0, 0, 0});
    npc->Die(CauseOfDead::ByLaser);
    StepSeconds(0.8f);
    EXPECT_TRUE(npc->trans->gameObject()->activeSelf());
    // The body is still there at 0.8 s and gone by 1.0 s, so the hiding falls between the two.
    StepSeconds(0.2f);
    EXPECT_FALSE(npc->trans->gameObject()->activeSelf());
}

TEST_F(Runners, TheThreeLeadersWearTheCrownOfTheirPlace) {
    NPC* npc = SpawnNPC({0, 0, 0});
    const RunnerAccessories& kit = RunnerAccessories::Shared();
    // Crown ranks count from 0, unlike those of MoveToRankPos in the podium test, where the winner
    // is 1.
    for (int rank : {0, 1, 2}) {
        npc->SetCrown(rank);
        ASSERT_TRUE(npc->crownSwitcher->gameObject()->activeSelf());
        EXPECT_EQ(npc->crownSwitcher->meshRenderer->sharedMaterial(), kit.crownMaterials[static_cast<size_t>(rank)]);
    }
    npc->SetCrown(3);
    EXPECT_FALSE(npc->crownSwitcher->gameObject()->activeSelf());
}

TEST_F(Runners, ThePodiumWalkGoesFartherForTheFirstThree) {
    struct Case {
        int rank;
        float distance;
        float seconds;
    };
    // Ranks 1 and 3 are the two ends of the group that walks for 1.5 s, 4 is the first of those
    // that take 0.5 s, and 30 does not walk at all.
    const Case cases[] = {{1, 3.7f, 1.5f}, {3, 3.1f, 1.5f}, {4, 2.4f, 0.5f}, {30, 0.0f, 0.5f}};
    float x = -3.0f;
    for (const Case& c : cases) {
        NPC* npc = SpawnNPC({x, 0, 0});
        x += 2.0f;
        Settle();
        npc->Play();
        npc->SetIsReachedGoal(true);
        npc->Stop();
        const float z = npc->transform().position().z;
        npc->MoveToRankPos(c.rank);
        StepSeconds(c.seconds * 0.5f);
        // Halfway through, the runner must still be more than 0.3 short, which a jump straight to
        // the place would fail. Rank 30 is left out, as its 0 could not be below -0.3.
        if (c.distance > 0.0f) {
            EXPECT_LT(npc->transform().position().z - z, c.distance - 0.3f) << "rank " << c.rank;
        }
        StepSeconds(c.seconds * 0.5f + 0.05f);
        EXPECT_NEAR(npc->transform().position().z - z, c.distance, 0.02f) << "rank " << c.rank;
        EXPECT_FALSE(npc->IsRun()) << "dancing";
        StepSeconds(5.0f);
        EXPECT_EQ(npc->AiBehaviour->GetCurrentState(), AIState::Idle) << "and stays on its row";
    }
}

TEST_F(Runners, AHopKeepsTheRunnersHeightAndASecondHopWaits) {
    NPC* npc = SpawnNPC({0, 0, 0});
    Settle();
    const float y0 = npc->transform().position().y;
    npc->JumpTo({0, 2, 2});
    // Asked for during the first hop, this one has moved nothing by the time that hop has landed:
    // x is still 0. The first hop's own height of 2 is not kept either, as the runner comes down
    // at y0.
    npc->JumpTo({3, 0, 0});
    StepSeconds(0.85f);
    EXPECT_NEAR(npc->transform().position().x, 0.0f, 0.02f);
    EXPECT_NEAR(npc->transform().position().z, 2.0f, 0.05f);
    EXPECT_NEAR(npc->transform().position().y, y0, 0.05f);
    EXPECT_FALSE(npc->onJumping);
}

TEST_F(Runners, LongNamesShiftTheTagToLookCentred) {
    struct Case {
        TeamType team;
        const char* name;
        float x;
    };
    // Neighbouring lengths show where the shift sets in: an enemy's tag moves at five letters but
    // not at four, a player's already at four.
    const Case cases[] = {{TeamType::Enemy, "Anna", 0.0f},
                          {TeamType::Enemy, "Bruno", -0.0715f},
                          {TeamType::Player, "Kim", 0.0f},
                          {TeamType::Player, "Mira", -0.124f}};
    for (const Case& c : cases) {
        Character* runner = c.team == TeamType::Player ? static_cast<Character*>(SpawnPlayer()) : SpawnNPC({0, 0, 0});
        runner->CharacterName->SetName("flag:h:#ffffff", c.name);
        EXPECT_NEAR(runner->CharacterName->parent->transform().localPosition().x, c.x, 1e-5f) << c.name;
        EXPECT_EQ(runner->CharacterName->GetName(), c.name);
    }
}

TEST_F(Runners, DressingShowsOneHatAndHairOnlyOnAHatlessPlayer) {
    Player* player = SpawnPlayer();
    CharacterSkin& skin = *player->CharacterSkin;
    auto shownHats = [&] {
        int shown = 0;
        for (const auto& h : skin.hat)
            if (h && h->activeSelf()) ++shown;
        return shown;
    };
    skin.SetInfo(TeamType::Enemy, HatType::None, BodyType::None);
    EXPECT_EQ(shownHats(), 0);
    EXPECT_FALSE(skin.hair->enabled()) << "NPCs never show hair";
    skin.SetInfo(TeamType::Player, HatType::None, BodyType::Tracksuit);
    EXPECT_EQ(shownHats(), 0);
    EXPECT_TRUE(skin.hair->enabled());
    // ChangeHat alone has to hide the hair, as SetInfo is not called again.
    skin.ChangeHat(HatType::XmasHat);
    EXPECT_EQ(shownHats(), 1);
    EXPECT_TRUE(skin.hat[static_cast<size_t>(HatType::XmasHat)]->activeSelf());
    EXPECT_TRUE(skin.hatextend[static_cast<size_t>(HatType::XmasHat)]->activeSelf());
    EXPECT_FALSE(skin.hair->enabled());
}

TEST_F(Runners, AResetRunnerKeepsNothingOfItsLastLife) {
    NPC* npc = SpawnNPC({0, 0, 0});
    Settle();
    npc->Play();
    npc->JumpTo({0, 0, 3});
    npc->gameObject()->SetTag(Tags::Pushed);
    npc->Die(CauseOfDead::ByLaserFence);
    // Makes sure the hop's tween outlives the death; otherwise finding none after the reset would
    // prove nothing.
    ASSERT_TRUE(Platform::Tween::IsTweening(npc->transform()));
    npc->ResetProperties();
    EXPECT_FALSE(npc->onJumping);
    EXPECT_FALSE(Platform::Tween::IsTweening(npc->transform()));
    EXPECT_FALSE(npc->isDied);
    EXPECT_EQ(npc->causeOfDead(), CauseOfDead::None);
    // NPCs carry the Player tag too, so the tag does not tell them from the player.
    EXPECT_TRUE(npc->gameObject()->CompareTag(Tags::Player));
    EXPECT_EQ(npc->gameObject()->layer(), Layers::Runner);
    EXPECT_TRUE(npc->col->enabled());
    EXPECT_TRUE(npc->Rig()->useGravity());
    EXPECT_EQ(npc->Rig()->velocity(), glm::vec3(0.0f));
}

}  // namespace

// A runner travelling down the course at 3 units a second is given one driver's record: what the record
// orders happens at once, and what it leaves out stays as it was.
TEST_F(Runners, ARunnerCarriesOutTheOrdersItIsGivenAndKeepsTheRestOfItsMotion) {
    const glm::vec3 right(1, 0, 0);
    struct Case {
        const char* name;
        RunnerControl control;
        bool running;
        glm::vec3 travel;
        glm::vec2 velocity;  // over the ground, x and z
    };
    // A field left out of the record means keep, which is not the same as false or zero: {.run =
    // false} stops the runner, while {.face = right} leaves him running. Halt zeroes the velocity
    // without ending the run.
    const Case cases[] = {
        {"told to run, it keeps its way", {.run = true}, true, {0, 0, 1}, {0, 3}},
        {"turned, it keeps its velocity", {.face = right}, true, right, {0, 3}},
        {"stopped, it stands", {.run = false}, false, {0, 0, 1}, {0, 0}},
        {"halted, it stands still running", RunnerControl::Halt(), true, {0, 0, 1}, {0, 0}},
        {"ahead is along the new facing", {.face = right, .ahead = 2.0f}, true, right, {2, 0}},
        {"a velocity whatever the facing", {.velocity = glm::vec3(-1, 0, 0)}, true, {0, 0, 1}, {-1, 0}},
    };
    float x = -3.0f;
    for (const Case& c : cases) {
        NPC* npc = SpawnNPC({x, 0, 0});
        x += 1.0f;
        Settle();
        // Each case starts from this same motion, facing +z at 3 units a second, so any difference
        // comes from the second record.
        npc->Drive({.face = glm::vec3(0, 0, 1), .run = true, .ahead = 3.0f});
        npc->Drive(c.control);
        // Read with no step in between, so that physics has had no chance to change it.
        const glm::vec3 v = npc->Rig()->velocity();
        EXPECT_EQ(npc->IsRun(), c.running) << c.name;
        // The runner travels against his transform's forward, hence the minus sign; a dot product
        // of 1 means the two unit vectors agree.
        EXPECT_NEAR(glm::dot(-npc->trans->forward(), c.travel), 1.0f, 1e-4f) << c.name;
        EXPECT_NEAR(glm::distance(glm::vec2(v.x, v.z), c.velocity), 0.0f, 1e-4f) << c.name;
    }
}
