/*
 * Runs the runners inside the full game flow instead of on a bare floor. One test compares the
 * roster with the level it belongs to, before and after a replay, and the other follows a pet from
 * being chosen, through a run, to its removal. Both wait for the level to load before they touch
 * its runners.
 */
#include <gtest/gtest.h>

#include <set>

#include <glm/geometric.hpp>

#include "game/flow/Level.h"
#include "game/runners/CharacterManager.h"
#include "game/runners/CharacterName.h"
#include "game/runners/NPC.h"
#include "game/runners/PetController.h"
#include "game/runners/Player.h"
#include "platform/anim/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "tests/game/flow/GameFlowFixture.h"

using namespace Doll;

namespace {

class RunnersInGame : public DollTest::GameFlowFixture {};

TEST_F(RunnersInGame, EachLevelRanksOnlyItsOwnRunners) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    Game().Play();
    Step(30);
    // Reads the roster afresh on each call, since Replay changes it. As a set it counts runners,
    // not entries, so one listed twice counts once.
    auto listed = [&] {
        std::set<const Character*> out;
        for (const auto& c : Game().characterManager->characters) out.insert(c.Get());
        return out;
    };
    const std::set<const Character*> first = listed();
    // Serves only until Replay. After that the level is fetched again through currentLevel.
    const Level& level = *Game().currentLevel;
    // TotalPlayers has to include the player as well as the NPCs, because the roster lists both.
    EXPECT_EQ(static_cast<int>(first.size()), level.TotalPlayers());
    EXPECT_TRUE(first.contains(Game().player.Get()));
    for (const auto& npc : level.NPCs) EXPECT_FALSE(npc->CharacterName->GetName().empty()) << "every NPC is named";

    Game().Replay();
    ASSERT_TRUE(StepUntilLevelLoaded());
    Step(2);
    const std::set<const Character*> second = listed();
    EXPECT_EQ(static_cast<int>(second.size()), Game().currentLevel->TotalPlayers());
    for (const Character* c : second) {
        // An entry that is null or inactive would be a leftover of the level before the replay.
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->gameObject()->activeInHierarchy()) << "no runner of the earlier level is listed";
    }
}

TEST_F(RunnersInGame, APetRidesWithThePlayerAndRunsWhenHeRuns) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    Profile().petType = PetType::Dog;
    // ChangePet takes its choice from the profile, so petType is set first. The pets list is
    // indexed by the number of the PetType.
    Game().ChangePet();
    PetController* pet = Game().pets[static_cast<size_t>(PetType::Dog)].Get();
    ASSERT_NE(pet, nullptr);
    EXPECT_TRUE(pet->gameObject()->activeSelf());
    EXPECT_EQ(pet->transform().parent(), &Game().player->transform());
    EXPECT_EQ(pet->transform().localPosition(), pet->offset);

    Game().Play();
    GameController::SetJoystickEnabled(true);  // the home screen's start does this after its fly-over
    engine_->FindSystem<Platform::InputSystem>()->UseScriptedInput().SetJoystick({0, 1});
    Step(10);
    ASSERT_TRUE(Game().player->IsRun());
    EXPECT_TRUE(pet->anim->GetBool("Run"));
    // Both are unit vectors, so a dot product of 1 means that pet and player face the same way.
    EXPECT_NEAR(glm::dot(pet->transform().forward(), Game().player->trans->forward()), 1.0f, 1e-3f);

    Game().RemovePet();
    // RemovePet hides the pet and detaches it from the player but keeps the object, which is why
    // it can still be read here.
    EXPECT_FALSE(pet->gameObject()->activeSelf());
    EXPECT_NE(pet->transform().parent(), &Game().player->transform());
}

}  // namespace
