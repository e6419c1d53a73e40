/*
 * Brings runners into contact with saws, laser fences and the player's freeze aura, and checks who
 * dies, from what cause, and who is frozen. Runners are spawned clear of the hazard, or moved
 * clear of it, then set into place and stepped so that the physics reports the contact. The
 * runner's tag decides the outcome: live and pushed runners can be killed, condemned ones cannot,
 * and the aura spares both pushed and condemned ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "assembly/runners/RunnerBuilders.h"
#include "game/hazards/LaserFence.h"
#include "game/hazards/PlayerFreeze.h"
#include "game/hazards/SawTrap.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/Player.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"
#include "platform/util/Random.h"
#include "tests/game/hazards/HazardFixture.h"

using namespace Doll;

namespace {

class HazardTrapContact : public DollTest::HazardFixture {
protected:
    HazardTrapContact() { Platform::Random::InitState(5); }

    // The live blade effects of saw deaths: one per death.
    static int BloodShown() {
        // Effects are told apart by object name alone, so the count relies on each saw death's
        // effect being called FxBlood.
        int n = 0;
        for (Platform::ParticleSystem* ps : Platform::FindObjectsOfType<Platform::ParticleSystem>())
            if (ps->gameObject()->name() == "FxBlood") ++n;
        return n;
    }
};

struct Contact {
    const char* name;
    const char* kind;
    const char* tag;
    bool dies;
    CauseOfDead cause;
};

class HazardTrapContactTags : public HazardTrapContact, public ::testing::WithParamInterface<Contact> {};

// A standing NPC with the given tag put where the hazard is deadly.
TEST_P(HazardTrapContactTags, OnlyLiveRunnersDie) {
    const Contact& c = GetParam();
    Platform::GameObject* hazard = Piece(c.kind, {}, {0, 0, 10});
    // Spawned 6 units short of the hazard and tagged before it is moved, so that the first contact
    // already meets the tag under test.
    NPC* npc = SpawnNPC({0, 0, 4});
    Settle();
    npc->gameObject()->SetTag(c.tag);
    // The blade's own position is used, as it need not be the piece's origin; the factor (1, 0, 1)
    // keeps x and z and puts the NPC's feet at height 0. The fence is met at its origin.
    npc->transform().SetPosition(std::string(c.kind) == "Saw"
                                     ? hazard->GetComponent<SawTrap>()->saw->position() * glm::vec3(1, 0, 1)
                                     : glm::vec3(0, 0, 10));
    StepSeconds(0.2f);
    EXPECT_EQ(npc->isDied, c.dies);
    EXPECT_EQ(npc->causeOfDead(), c.dies ? c.cause : CauseOfDead::None);
}

// Each hazard is tried with the same three tags, so a row that fails tells whether the hazard or
// the tag is at issue.
INSTANTIATE_TEST_SUITE_P(
    HazardTrapTags, HazardTrapContactTags,
    ::testing::Values(Contact{"SawLive", "Saw", Tags::Player, true, CauseOfDead::BySaw},
                      Contact{"SawPushed", "Saw", Tags::Pushed, true, CauseOfDead::BySaw},
                      Contact{"SawCondemned", "Saw", Tags::Untagged, false, CauseOfDead::None},
                      Contact{"FenceLive", "LaserFence", Tags::Player, true, CauseOfDead::ByLaserFence},
                      Contact{"FencePushed", "LaserFence", Tags::Pushed, true, CauseOfDead::ByLaserFence},
                      Contact{"FenceCondemned", "LaserFence", Tags::Untagged, false, CauseOfDead::None}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardTrapContact, ARunnerWithTwoCollidersDiesOnceAndKeepsItsFirstCause) {
    Platform::GameObject* saw = Piece("Saw", {}, {0, 0, 10});
    // Four units behind the saw, far enough to be met only when the NPC is moved there.
    Piece("LaserFence", {}, {0, 0, 14});
    NPC* npc = SpawnNPC({0, 0, 4});
    Settle();
    npc->transform().SetPosition(saw->GetComponent<SawTrap>()->saw->position() * glm::vec3(1, 0, 1));
    StepSeconds(0.2f);
    ASSERT_TRUE(npc->isDied);
    EXPECT_EQ(BloodShown(), 1) << "its body and its trigger both met the blade";
    // The dead NPC is carried into the second hazard, which must not overwrite the cause already
    // recorded.
    npc->transform().SetPosition({0, 0, 14});
    StepSeconds(0.2f);
    EXPECT_EQ(npc->causeOfDead(), CauseOfDead::BySaw) << "a dead runner passing a fence stays killed by the saw";
}

TEST_F(HazardTrapContact, TheFenceStandsAcrossItsPostsWithOneBeamPerAnchor) {
    auto* fence = Piece("LaserFence", {{"length", 6.0f}}, {0, 0, 10})->GetComponent<LaserFence>();
    EXPECT_FLOAT_EQ(fence->rightFence->position().x - fence->leftFence->position().x, 6.0f);
    ASSERT_EQ(fence->lineRenderers.size(), 3u);
    Platform::BoxCollider* box = fence->boxLaserCollider.Get();
    // The deadly box is a tenth shorter than the gap between the posts: 5.4 units for a length of
    // 6.
    EXPECT_FLOAT_EQ(box->size().x, 0.9f * 6.0f);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_TRUE(box->gameObject()->CompareTag(Tags::Laser_Fence)) << "NPCs look for it by this tag";
    fence->SetActiveLaser(false);
    EXPECT_FALSE(fence->lineGroup->activeSelf());
}

// The freeze aura of radius 3 around a player at the origin; NPCs run past him out of his push range.
class HazardTrapFreeze : public HazardTrapContact {
protected:
    // The aura is built on the player's transform, so it moves and scales with him. A test that
    // changes his scale has to set the radius again.
    HazardTrapFreeze() {
        player = SpawnPlayer({0, 0, 0});
        aura = BuildFreezeAura(player->transform());
        aura->gameObject()->SetActive(true);
        aura->SetRadious(3.0f);
    }
    // The closing step lets the NPC begin running before a test reads or changes its state.
    NPC* RunningNPC(const glm::vec3& at) {
        NPC* npc = SpawnNPC(at);
        npc->Play();
        npc->coolDown = 100.0f;
        npc->SetRotate({0, 0, 1});
        Step();
        return npc;
    }

    Player* player = nullptr;
    PlayerFreeze* aura = nullptr;
};

TEST_F(HazardTrapFreeze, TheAuraIsItsRadiusInWorldUnitsWhateverThePlayersScale) {
    player->transform().SetLocalScale(glm::vec3(2.0f));
    aura->SetRadious(3.0f);
    // The collider's radius is local and is multiplied by the player's scale: 1.5 at scale 2
    // covers 3 world units.
    EXPECT_FLOAT_EQ(aura->sphereCollider->radius(), 1.5f);
    for (const auto& glow : aura->iceGlowEffects) EXPECT_FLOAT_EQ(glow->startSize.max, 12.0f);
}

TEST_F(HazardTrapFreeze, TheAuraReachingAFallOutVolumeBelowTheTrackIsNotAFall) {
    Piece("FallOut", {}, {0, -3.5f, 0}, {});  // its top 3 units below the floor, within the aura's reach
    // A radius of 4 reaches 1 unit past the volume's top, so the aura's collider does overlap it
    // while the player's body does not.
    aura->SetRadious(4.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(player->causeOfDead(), CauseOfDead::None);
}

TEST_F(HazardTrapFreeze, ARunningNPCIsFrozenInsideAndRunsOnOutside) {
    // 2 units from the player, inside the radius of 3; the later spot at z = 8 is more than 8
    // units away.
    NPC* npc = RunningNPC({2, 0, 0});
    StepSeconds(0.1f);
    EXPECT_EQ(npc->AiBehaviour->CurrentState(), AIState::Freeze);
    npc->transform().SetPosition({2, 0, 8});
    StepSeconds(0.1f);
    EXPECT_EQ(npc->AiBehaviour->CurrentState(), AIState::Move);
}

TEST_F(HazardTrapFreeze, AnNPCStayingInsideIsFrozenAgainOnceItRuns) {
    NPC* npc = RunningNPC({2, 0, 0});
    StepSeconds(0.1f);
    ASSERT_EQ(npc->AiBehaviour->CurrentState(), AIState::Freeze);
    // The NPC has not left the aura, so no new entry takes place; freezing it again depends on the
    // aura acting on those who stay inside.
    npc->AiBehaviour->ChangeState(AIState::Move);  // as after getting up from a push
    StepSeconds(0.1f);
    EXPECT_EQ(npc->AiBehaviour->CurrentState(), AIState::Freeze);
}

TEST_F(HazardTrapFreeze, PushedAndCondemnedNPCsAreNotFrozen) {
    for (const char* tag : {Tags::Pushed, Tags::Untagged}) {
        // Started outside the aura and tagged there, since an NPC that began inside would be
        // frozen before its tag was changed.
        NPC* npc = RunningNPC({2, 0, 8});
        npc->gameObject()->SetTag(tag);
        npc->transform().SetPosition({2, 0, 0});
        StepSeconds(0.1f);
        EXPECT_EQ(npc->AiBehaviour->CurrentState(), AIState::Move) << tag;
        // Removed so that the next tag is tried with no other NPC near the aura.
        Platform::DestroyImmediate(npc->gameObject());
    }
}

}  // namespace
