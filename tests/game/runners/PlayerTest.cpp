/*
 * Feeds scripted stick and key input to a Player and checks how he moves, then how boosters,
 * deaths and revivals change him. Input goes through the fixture's script and is read on the
 * following steps, so tests step before they measure. Boosters live in the shared BoosterData and
 * reach the player through SetInfo, Play or SetBooster. The death tests need no steps, as Die,
 * SetLasered and Revive take effect within the call.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/flow/GameData.h"
#include "game/hazards/PlayerFreeze.h"
#include "game/runners/Player.h"
#include "model/data/BoosterData.h"
#include "platform/input/Joystick.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Collider.h"
#include "tests/game/runners/RunnerFixture.h"

using namespace Doll;

namespace {

class PlayerRunner : public DollTest::RunnerFixture {};

TEST_F(PlayerRunner, StandsStillWithTheStickReleasedAndTheKeysUp) {
    Player* player = SpawnPlayer({0, 0, 0});
    Settle();
    // Moves the stick without any scripted press, so the player has to go by the press and not by
    // where the stick happens to be.
    joystick->MoveStick({1, 0});
    const glm::vec3 p = player->transform().position();
    StepSeconds(0.5f);
    EXPECT_FALSE(player->IsRun());
    EXPECT_FALSE(joystick->visual().visible) << "the stick graphic is back in the centre";
    EXPECT_NEAR(glm::distance(player->transform().position(), p), 0.0f, 0.02f);
}

TEST_F(PlayerRunner, RunsWhereTheJoystickOrTheKeysPointAtItsSpeed) {
    struct Case {
        const char* name;
        void (*press)(Platform::ScriptedInput&);
        glm::vec3 direction;
    };
    const Case cases[] = {
        {"joystick forward", [](Platform::ScriptedInput& s) { s.SetJoystick({0, 1}); }, {0, 0, 1}},
        {"joystick right", [](Platform::ScriptedInput& s) { s.SetJoystick({1, 0}); }, {1, 0, 0}},
        {"up arrow", [](Platform::ScriptedInput& s) { s.KeyDown(Platform::KeyCode::UpArrow); }, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        Player* player = SpawnPlayer({0, 0, 0});
        Settle();
        c.press(Script());
        // Lets the input reach the player before the start is measured, so the second below holds
        // only running.
        Step(2);
        const glm::vec3 from = player->transform().position();
        StepSeconds(1.0f);
        const glm::vec3 moved = player->transform().position() - from;
        EXPECT_TRUE(player->IsRun()) << c.name;
        // The direction has unit length, so the dot product is the distance covered along it. Over
        // one second that equals the speed: at a SpeedMove of 5, anything from 4.5 to 5.5 passes.
        EXPECT_NEAR(glm::dot(moved, c.direction), player->playerinfo.SpeedMove, 0.1f * player->playerinfo.SpeedMove)
            << c.name;
        EXPECT_NEAR(glm::dot(-player->trans->forward(), c.direction), 1.0f, 1e-3f) << c.name << ": faces its way";
        // Both inputs are let go whichever the case used, because the script outlives the player
        // and would steer the next one.
        Script().ReleaseJoystick();
        Script().KeyUp(Platform::KeyCode::UpArrow);
        player->gameObject()->SetActive(false);
        Step(2);
    }
}

TEST_F(PlayerRunner, AStickHeldAtItsCentreRunsOnTheSpotFacingTheWayItLastPointed) {
    Player* player = SpawnPlayer({0, 0, 0});
    Settle();
    Script().SetJoystick({1, 0});
    Step(3);
    // This is a stick still held, not a released one: the player counts as running although there
    // is no direction to move in.
    Script().SetJoystick({0, 0});
    Step(2);
    const glm::vec3 p = player->transform().position();
    StepSeconds(0.5f);
    EXPECT_TRUE(player->IsRun()) << "the doll sees him running";
    EXPECT_NEAR(glm::distance(player->transform().position(), p), 0.0f, 0.02f);
    EXPECT_NEAR(glm::dot(-player->trans->forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
}

TEST_F(PlayerRunner, APushBoosterPickedUpWidensTheRangeOnceUntilTheNextRun) {
    Player* player = SpawnPlayer({0, 0, 0});
    BoosterData& b = BoosterData::Shared();
    b.ResetBooster();
    EXPECT_FLOAT_EQ(player->_capsuleCollider->radius(), b.basePushRange);
    player->SetBooster(BoosterType::Push);
    EXPECT_FLOAT_EQ(player->_capsuleCollider->radius(), b.basePushRange * b.boostPushRange);
    // A second booster of another kind must not apply the push factor again: with a base of 1 and
    // a factor of 2 the radius stays 2 and does not become 4.
    player->SetBooster(BoosterType::FreeGold);
    EXPECT_FLOAT_EQ(player->_capsuleCollider->radius(), b.basePushRange * b.boostPushRange);
    player->SetInfo();
    EXPECT_FLOAT_EQ(player->_capsuleCollider->radius(), b.basePushRange);

    // Picked before the run.
    b.Addbooster(BoosterType::SpeedRun);
    b.Addbooster(BoosterType::PushHarder);
    b.Addbooster(BoosterType::FreezeEnemy);
    // SetInfo alone leaves the freezer off; it comes on with Play. The radius stays at its base
    // because PushHarder raises the force, not the range.
    player->SetInfo();
    EXPECT_FALSE(player->freezer->gameObject()->activeSelf());
    player->Play();
    EXPECT_FLOAT_EQ(player->playerinfo.SpeedMove, GameData::Shared().config.speedplayer * b.boostSpeed);
    EXPECT_FLOAT_EQ(player->playerinfo.Force, b.baseForce * b.boostForce);
    EXPECT_FLOAT_EQ(player->_capsuleCollider->radius(), b.basePushRange);
    EXPECT_TRUE(player->freezer->gameObject()->activeSelf());
    // BoosterData outlives the test, so the boosters picked here would otherwise carry over into
    // later ones.
    b.ResetBooster();
}

// Without a checkpoint the player returns 2 behind his death and in the middle of the track: from
// x 0.5, z 57 to x 0, z 55. A fall also lifts him to y 1, and a death by glass leaves him in
// place. A checkpoint replaces the place of death altogether, as the last row shows with the same
// death as the first.
TEST_F(PlayerRunner, ReviveComesBackBehindThePlaceOfDeathOrAtTheCheckpoint) {
    struct Case {
        CauseOfDead cause;
        float z;
        bool checkpoint;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {CauseOfDead::BySaw, 57, false, {0, 0, 55}},
        {CauseOfDead::ByLaser, 20, false, {0, 0, 18}},
        {CauseOfDead::ByFallOut, 30, false, {0, 1, 28}},
        {CauseOfDead::ByGlass, 40, false, {0.5f, 0, 40}},  // stays where it died
        {CauseOfDead::BySaw, 57, true, {1, 0, 12}},
    };
    Platform::GameObject* checkpoint = Platform::GameObject::Create("RevivePoint");
    checkpoint->transform().SetPosition({1, 0, 12});
    for (const Case& c : cases) {
        // Starting off centre at x 0.5 is what makes the return to the middle visible.
        Player* player = SpawnPlayer({0.5f, 0, c.z});
        player->Die(c.cause);
        player->revivePos = c.checkpoint ? checkpoint : nullptr;
        player->Revive();
        const glm::vec3 p = player->transform().position();
        EXPECT_NEAR(glm::distance(p, c.expected), 0.0f, 1e-4f) << static_cast<int>(c.cause) << " at z " << c.z;
        EXPECT_FALSE(player->isDied);
        EXPECT_TRUE(player->col->enabled());
        EXPECT_NEAR(glm::dot(player->trans->forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-4f) << "faces down the course";
        EXPECT_TRUE(joystick->isEnabled());
        player->gameObject()->SetActive(false);
    }
    // Only the newest entry is read, so this depends on the last row of the table being a death by
    // saw.
    EXPECT_EQ(analytics.back(), "revive revive=BySaw");
}

TEST_F(PlayerRunner, ALaserDeathDisablesTheJoystickAndASawDeathHidesTheBody) {
    Player* laserd = SpawnPlayer({-1, 0, 0});
    // Die is not called here: SetLasered has to bring about the death and record its cause by
    // itself.
    laserd->SetLasered();
    EXPECT_EQ(laserd->causeOfDead(), CauseOfDead::ByLaser);
    EXPECT_FALSE(joystick->isEnabled());
    EXPECT_TRUE(laserd->isLasered);
    EXPECT_TRUE(laserd->isDied);
    Player* sawn = SpawnPlayer({1, 0, 0});
    sawn->Die(CauseOfDead::BySaw);
    EXPECT_EQ(sawn->causeOfDead(), CauseOfDead::BySaw);
    EXPECT_FALSE(sawn->trans->gameObject()->activeSelf());
}

}  // namespace
