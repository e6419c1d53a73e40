/*
 * Runs groups of NPCs through the physics scene and judges them by where their bodies end up. One
 * test lets a mixed crowd race for a while, then checks each runner's place, posture and state.
 * The other overlaps two runners and separates what a trigger reports from what the bodies do to
 * each other. Both let the scene settle before they check anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/util/Random.h"
#include "tests/game/runners/RunnerFixture.h"

using namespace Doll;

namespace {

class Crowd : public DollTest::RunnerFixture {};

// Which runners the trigger contacts of its object came from.
struct TriggerWitness : Platform::Component {
    std::vector<const Character*> met;
    void OnTriggerEnter(Platform::Collider& other) override {
        if (const auto* runner = other.gameObject()->GetComponentInParent<Character>()) met.push_back(runner);
    }
};

TEST_F(Crowd, FortyNPCsRunAStraightTrackWithoutFallingOverEachOther) {
    Platform::Random::InitState(40);
    std::vector<NPC*> crowd;
    // Nine columns 0.75 apart fill rows 1.2 apart: runner 0 starts at x -3, z 0 and runner 39 at x
    // -0.75, z 4.8. Nine is a multiple of three, so each column holds a single intelligence type.
    for (int i = 0; i < 40; ++i) {
        const auto type = static_cast<IntelligenceType>(i % 3);
        crowd.push_back(SpawnNPC({-3.0f + 0.75f * static_cast<float>(i % 9), 0, 1.2f * static_cast<float>(i / 9)}, type));
    }
    Settle();
    for (NPC* npc : crowd) npc->Play();
    StepSeconds(12.0f);
    for (size_t i = 0; i < crowd.size(); ++i) {
        const NPC* npc = crowd[i];
        const glm::vec3 p = npc->transform().position();
        // Ends the test at once, since a NaN would fail the comparisons below with misleading
        // messages.
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "runner " << i;
        EXPECT_FALSE(npc->isDied) << "runner " << i;
        EXPECT_GT(p.y, -0.05f) << "runner " << i << " stays on the track";
        EXPECT_LT(p.y, 0.3f) << "runner " << i << " is not standing on another";
        EXPECT_LT(std::abs(p.x), 4.0f) << "runner " << i;
        EXPECT_GT(glm::dot(npc->transform().up(), glm::vec3(0, 1, 0)), 0.999f) << "runner " << i << " stays upright";
        EXPECT_GT(p.z, 30.0f) << "runner " << i << " made its way down the course";
        EXPECT_EQ(npc->AiBehaviour->GetCurrentState(), AIState::Move) << "runner " << i;
    }
}

TEST_F(Crowd, AnNPCsTriggerMeetsNoOtherRunnerShoulderToShoulder) {
    NPC* a = SpawnNPC({0, 0, 0});
    NPC* b = SpawnNPC({0.4f, 0, 0});  // the two triggers and bodies overlap
    // Contacts of a collider on a child reach its rigidbody's object too.
    auto* witness = a->gameObject()->AddComponent<TriggerWitness>();
    Settle();
    EXPECT_EQ(a->colTrigger->gameObject()->layer(), Layers::RunnerTrigger);
    EXPECT_EQ(a->colTrigger->attachedRigidbody(), a->rig.Get());
    // This also passes when nothing was met. Contacts with other runners are not ruled out, only
    // those with b.
    for (const Character* runner : witness->met) EXPECT_NE(runner, b);
    EXPECT_GT(glm::distance(a->transform().position(), b->transform().position()), 0.5f) << "the bodies still push apart";
}

}  // namespace
