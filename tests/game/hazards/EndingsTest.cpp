/*
 * Plays level 0 in the full game, puts hazards beside the runners and checks how the run ends and
 * what is left behind. StartRun comes first: it waits for the level, records each end of the run
 * in endings and starts play. A test then builds a piece, moves a runner into it, steps the game,
 * and reads endings, the level's runner count and the runner's own state. The later tests follow
 * what a death borrows or hides, namely pooled effects, death bodies and name tags, until it is
 * given back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/course/CourseFile.h"
#include "game/course/PieceKit.h"
#include "game/flow/Level.h"
#include "game/flow/Pool.h"
#include "game/hazards/Boss.h"
#include "game/hazards/DieEffect.h"
#include "game/hazards/Effect.h"
#include "game/hazards/HazardContext.h"
#include "game/hazards/FieldOfView.h"
#include "game/hazards/GlassFloor.h"
#include "game/hazards/SawTrap.h"
#include "game/runners/CharacterManager.h"
#include "game/runners/CharacterName.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "model/data/SceneConstants.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/Engine.h"
#include "platform/scene/World.h"
#include "tests/game/flow/GameFlowFixture.h"

using namespace Doll;

namespace {

// A run of level 0 with one hazard added to its course, and the run's endings as the game controller hears
// them.
class HazardTrapEndings : public DollTest::GameFlowFixture {
protected:
    // The arguments of one onEndGame call. Each call adds an entry, so the size of endings tells
    // how often the run ended.
    struct Ending {
        bool isWin;
        int gold;
        float time;
        int rank;
    };

    void StartRun() {
        ASSERT_TRUE(StepUntilLevelLoaded());
        // Hooked up before Play, so an ending cannot come before there is something to record it.
        Game().onEndGame = [this](bool isWin, int gold, float time, int rank) {
            endings.push_back({isWin, gold, time, rank});
        };
        Game().Play();
        GameController::SetJoystickEnabled(true);  // as the home screen's start button does
        Step();
    }
    Platform::GameObject* Piece(const std::string& kind, const glm::vec3& at,
                                const Platform::Json& params = Platform::Json::object()) {
        CoursePiece piece;
        piece.kind = kind;
        piece.name = kind;
        piece.position = at;
        piece.params = params;
        Platform::GameObject* built = BuildPiece(piece);
        return built;
    }
    Player& Runner() { return *Game().player; }
    // A spot dz along z from the player at ground height: from (1, 0.8, 10), Ahead(6) is (1, 0,
    // 16), and a negative dz lies behind him. It reads his position at the time of the call, so
    // take it before moving him.
    glm::vec3 Ahead(float dz) { return Runner().transform().position() * glm::vec3(1, 0, 1) + glm::vec3(0, 0, dz); }
    Platform::ScriptedInput& Script() {
        auto* input = engine_->FindSystem<Platform::InputSystem>();
        // Scripted input already in place is reused, so repeated calls steer the same script.
        return input->scripted() ? *input->scripted() : input->UseScriptedInput();
    }

    std::vector<Ending> endings;
};

// One row of the endings table. The time is the one the ending reports, not how long the test
// steps.
struct PlayerDeath {
    const char* name;
    const char* kind;
    Platform::Json params;
    float time;
    CauseOfDead cause;
    // This text need not match the enumerator: ByLaserFence is sent as "ByLaze".
    const char* revive;  // the cause as the revive event sends it
};

class HazardTrapPlayerDeaths : public HazardTrapEndings, public ::testing::WithParamInterface<PlayerDeath> {};

TEST_P(HazardTrapPlayerDeaths, EndTheRunOnceAsTheEndingsTableSays) {
    const PlayerDeath& c = GetParam();
    StartRun();
    Platform::GameObject* hazard = Piece(c.kind, Ahead(6), c.params);
    glm::vec3 into = hazard->transform().position();
    // The blade has a transform of its own apart from the piece's, so the runner is sent to the
    // blade's x and z, at ground height.
    if (auto* saw = hazard->GetComponent<SawTrap>()) into = saw->saw->position() * glm::vec3(1, 0, 1);
    if (std::string(c.kind) == "FallOut") into += glm::vec3(0, 0.5f, 0);
    Runner().transform().SetPosition(into);
    // Stepping goes on past the first contact, so that a second ending, if there were one, would
    // be recorded too.
    Step(90);
    ASSERT_EQ(endings.size(), 1u) << "one ending, whatever number of colliders met the hazard";
    EXPECT_FALSE(endings[0].isWin);
    EXPECT_EQ(endings[0].gold, 0);
    EXPECT_FLOAT_EQ(endings[0].time, c.time);
    EXPECT_EQ(endings[0].rank, 0);
    EXPECT_EQ(Runner().causeOfDead(), c.cause);
    EXPECT_STREQ(ToString(Runner().causeOfDead()), c.revive);
}

INSTANTIATE_TEST_SUITE_P(
    HazardTrapEndingsTable, HazardTrapPlayerDeaths,
    ::testing::Values(PlayerDeath{"Saw", "Saw", Platform::Json::object(), 2.0f, CauseOfDead::BySaw, "BySaw"},
                      PlayerDeath{"LaserFence", "LaserFence", Platform::Json::object(), 2.0f,
                                  CauseOfDead::ByLaserFence, "ByLaze"},
                      PlayerDeath{"FallOut", "FallOut", Platform::Json{{"size", {4, 1, 4}}}, 1.0f,
                                  CauseOfDead::ByFallOut, "ByFallOut"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardTrapEndings, AFallAfterHoppingOffAGlassTileIsTheGlasss) {
    StartRun();
    Platform::GameObject* volume = Piece("FallOut", Ahead(6), {{"size", {4, 1, 4}}});
    // Stands in for a hop off a bridge: the remembered tile alone turns the cause from ByFallOut
    // to ByGlass, while the reported time stays 1.
    Runner().preGlassFloor = Platform::GameObject::Create("Tile")->AddComponent<GlassFloor>();
    Runner().transform().SetPosition(volume->transform().position() + glm::vec3(0, 0.5f, 0));
    Step(90);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_FLOAT_EQ(endings[0].time, 1.0f);
    EXPECT_EQ(Runner().causeOfDead(), CauseOfDead::ByGlass) << "the revive goes back to the bridge";
}

// Off the side of a station's stage there is no volume to meet: the depth alone tells the fall.
TEST_F(HazardTrapEndings, RunnersFallingClearOfEveryFallOutVolumeFallOutAllTheSame) {
    StartRun();
    // With spawning on, a new NPC could make up for the fallen one and hide the drop in
    // TotalPlayers.
    Game().characterManager->canSpawn = false;
    Level& level = *Game().currentLevel;
    NPC* npc = level.GetNPCByIndex(0);
    const int players = level.TotalPlayers();
    // One unit above the limit, so the runners must drop through it while the game steps instead
    // of starting beyond it.
    const float below = Level::kFallenBelow + 1.0f;
    // 40 units to either side is well clear of the track, and z is kept so that only the sideways
    // move matters.
    Runner().transform().SetPosition({40, below, Runner().transform().position().z});
    npc->transform().SetPosition({-40, below, npc->transform().position().z});
    Step(120);
    ASSERT_EQ(endings.size(), 1u) << "the run ends once however far he falls";
    EXPECT_FALSE(endings[0].isWin);
    EXPECT_FLOAT_EQ(endings[0].time, 1.0f);
    EXPECT_EQ(Runner().causeOfDead(), CauseOfDead::ByFallOut);
    EXPECT_FALSE(npc->gameObject()->activeInHierarchy()) << "the NPC left the race";
    // The player and the NPC each leave the count, hence two.
    EXPECT_EQ(level.TotalPlayers(), players - 2);
    Game().Revive();
    Step(30);
    const glm::vec3 back = Runner().transform().position();
    EXPECT_LT(std::abs(back.x), 4.0f) << "revived onto the track";
    EXPECT_GT(back.y, -0.5f);
}

TEST_F(HazardTrapEndings, ACrowdRunnerCarryingTwoCollidersIsCountedOnce) {
    StartRun();
    Game().characterManager->canSpawn = false;
    Level& level = *Game().currentLevel;
    NPC* fallen = level.GetNPCByIndex(0);
    NPC* pushed = level.GetNPCByIndex(1);
    // Set 30 units behind the player, away from the saw ahead, so each hazard gets its own victim.
    Platform::GameObject* volume = Piece("FallOut", Ahead(-30), {{"size", {4, 1, 4}}});
    Platform::GameObject* saw = Piece("Saw", Ahead(8));
    const int players = level.TotalPlayers();

    fallen->transform().SetPosition(volume->transform().position() + glm::vec3(0, 0.5f, 0));
    // The Pushed tag is what makes the saw's victim count as the player's kill below.
    pushed->gameObject()->SetTag(Tags::Pushed);
    pushed->transform().SetPosition(saw->GetComponent<SawTrap>()->saw->position() * glm::vec3(1, 0, 1));
    Step(30);
    // Within these 30 steps only the fall has lowered the count; the sawn runner shows by isDied
    // and the kill count instead.
    EXPECT_EQ(level.TotalPlayers(), players - 1) << "a fall lowers the count once";
    EXPECT_TRUE(pushed->isDied);
    EXPECT_EQ(Runner().playerinfo.numberNPCKilled, 1) << "the player's victim is his kill once";
    EXPECT_TRUE(endings.empty());
}

TEST_F(HazardTrapEndings, TheRunnersEffectsAndTheCoursesComeFromTheOnePoolOfEffects) {
    StartRun();
    Game().StopNPCs();  // no other runner meets the saw, far from the start
    NPC* cut = Game().currentLevel->GetNPCByIndex(0);
    Platform::GameObject* saw = Piece("Saw", Ahead(30));
    cut->gameObject()->SetTag(Tags::Pushed);
    cut->transform().SetPosition(saw->GetComponent<SawTrap>()->saw->position() * glm::vec3(1, 0, 1));
    ASSERT_TRUE(StepUntil([&] { return cut->isDied; }, 30));
    Effect* blood = nullptr;
    for (Effect* e : Platform::FindObjectsOfType<Effect>())
        if (e->_effectType == EffectType::Blood) blood = e;
    ASSERT_NE(blood, nullptr) << "the cut runner bleeds an effect of the pool";

    // Every kind is there for any caller, the runners' as much as the course's.
    for (size_t kind = 0; kind < HazardTemplates::kEffectKinds; ++kind) {
        const auto type = static_cast<EffectType>(kind);
        Effect* taken = GamePool().InstantiateEffect(type, Ahead(2));
        ASSERT_NE(taken, nullptr) << "kind " << kind;
        EXPECT_EQ(taken->_effectType, type);
        // Handed back at once, so the loop holds no effect while it asks for the next kind.
        taken->DestroyImmediately();
    }
    // Once the blood has gone back, the next caller asking for blood gets that very effect.
    Step(60);
    // An effect is switched off when it goes back, so this confirms the return before the pool is
    // asked again.
    ASSERT_FALSE(blood->gameObject()->activeSelf());
    EXPECT_EQ(GamePool().InstantiateEffect(EffectType::Blood, Ahead(2)), blood);
}

TEST_F(HazardTrapEndings, ACrowdRunnerCutDownWearsItsNameTagAgainOnceRespawned) {
    StartRun();
    Game().StopNPCs();  // no other runner meets the saw, far from the start
    Platform::GameObject* saw = Piece("Saw", Ahead(30));
    for (bool hideNames : {false, true}) {
        SCOPED_TRACE(hideNames ? "the race hides NPC names" : "names shown");
        // Setting the flag does not hide a tag already on show, as the assertion below relies on;
        // it takes effect when the runner respawns.
        Game().characterManager->hideName = hideNames;
        // The second pass takes another NPC, one that has not been through a death and respawn
        // here.
        NPC* cut = Game().currentLevel->GetNPCByIndex(hideNames ? 1 : 0);
        CharacterName& tag = *cut->CharacterName;
        ASSERT_TRUE(tag.IsShown());
        cut->gameObject()->SetTag(Tags::Pushed);
        cut->transform().SetPosition(saw->GetComponent<SawTrap>()->saw->position() * glm::vec3(1, 0, 1));
        ASSERT_TRUE(StepUntil([&] { return cut->isDied; }, 30));
        EXPECT_FALSE(tag.IsShown()) << "a death hides it";
        // The same NPC object comes back to life, so cut and tag stay usable across the death.
        ASSERT_TRUE(StepUntil([&] { return !cut->isDied; }, 60)) << "respawned";
        EXPECT_EQ(tag.IsShown(), !hideNames);
    }
}

TEST_F(HazardTrapEndings, ClearingTheLevelGivesItsDeathBodiesBack) {
    StartRun();
    Level& level = *Game().currentLevel;
    // Taken straight from the level, without a death, so nothing but the replay should give them
    // back.
    std::vector<Platform::ObjRef<DieEffect>> bodies{level.InstantiateDieEffect(RunnerType::NPC, CauseOfDead::BySaw, Ahead(4)),
                                                    level.InstantiateDieEffect(RunnerType::NPC, CauseOfDead::ByLaser, Ahead(5))};
    for (const auto& body : bodies) {
        ASSERT_TRUE(body);
        body->SetInfo(TeamType::Enemy, HatType::None, BodyType::None);
    }
    Game().Replay();
    ASSERT_TRUE(StepUntilLevelLoaded());
    // The references must still resolve after the reload: the bodies are switched off, not
    // destroyed.
    for (const auto& body : bodies) EXPECT_FALSE(body->gameObject()->activeSelf());
}

// Adds nothing to its base; it only gives the doll's ending a suite name of its own.
class HazardDollEnding : public HazardTrapEndings {};

TEST_F(HazardDollEnding, ThePlayerRunningInRedLightIsShotAndTheRunEndsOnce) {
    StartRun();
    Piece("Doll", Ahead(24), {{"timeWaitToResetHead", 0.0f}, {"timeWaitToStartRotate", 0.6f}, {"timerotate", 0.3f}});
    // The stick stays pushed forward, so the player is still running when the doll turns.
    Script().SetJoystick({0, 1});
    ASSERT_TRUE(StepUntil([&] { return Runner().isDied; }, 180));
    EXPECT_EQ(Runner().causeOfDead(), CauseOfDead::ByLaser);
    Step(150);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_FLOAT_EQ(endings[0].time, 2.0f);
    EXPECT_EQ(endings[0].rank, 0);
    // Asked again after the extra 150 steps, as nothing later in the run may replace the cause of
    // his death.
    EXPECT_EQ(Runner().causeOfDead(), CauseOfDead::ByLaser);
}

}  // namespace
