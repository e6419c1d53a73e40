/*
 * Builds the small world that runner tests share and spawns runners and obstacles into it. The
 * constructor adds the simulation systems and registers the templates before anything is spawned,
 * then creates the managers, joystick and floor. Analytics events go into the fixture's own list
 * through a tracker. The tracker list is static and outlives a test, so it is cleared at both
 * ends.
 */
#include "tests/game/runners/RunnerFixture.h"

#include "assembly/hazards/HazardBuilders.h"
#include "assembly/runners/RunnerBuilders.h"
#include "core/pool/FastPoolManager.h"
#include "core/tick/TickManager.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerTemplates.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/Collider.h"
#include "platform/scene/World.h"
#include "services/tracking/TrackingManager.h"
#include "tests/support/SimulationSystems.h"

namespace DollTest {

using Tamsort::Tracking::TrackingManager;

RunnerFixture::RunnerFixture() {
    DollTest::AddSimulationSystems(engine());
    Doll::RegisterRunnerTemplates(world().templates());
    Doll::RegisterHazardTemplates(world().templates());
    Platform::GameObject::Create("UpdateManager")->AddComponent<Tamsort::Core::Runtime::TickManager>();
    Platform::GameObject::Create("FastPoolManager")->AddComponent<Tamsort::Core::Runtime::FastPoolManager>();
    joystick = Platform::GameObject::Create("Joystick")->AddComponent<Platform::Joystick>();
    Platform::GameObject* floor = Platform::GameObject::Create("Floor");
    floor->SetTag("Ground");
    // Half the size either side of the centre: -0.5 + 0.5 puts the top at 0, and 150 - 200 to 150
    // + 200 gives z from -50 to 350.
    floor->transform().SetPosition({0, -0.5f, 150});
    floor->AddComponent<Platform::BoxCollider>()->SetSize({8, 1, 400});
    TrackingManager::trackers.clear();
    TrackingManager::CanCollectUserData = true;
    TrackingManager::trackers.push_back(std::make_unique<RunnerEventLog>(&analytics));
}

RunnerFixture::~RunnerFixture() {
    // The log holds a raw pointer to analytics, so it must go before that member does. The engine
    // is then torn down here, while this fixture's members still exist, and nothing sent during
    // teardown is recorded.
    TrackingManager::trackers.clear();
    engine_.reset();
}

// The NPC is set up but not started: a test that wants it to run calls Play itself, whereas
// SpawnPlayer starts the player.
Doll::NPC* RunnerFixture::SpawnNPC(const glm::vec3& pos, Doll::IntelligenceType type) {
    // glm::quat takes w first, so this is the identity rotation.
    Platform::GameObject* object = world().Instantiate(Doll::RunnerTemplates::NPC, pos, glm::quat(1, 0, 0, 0));
    auto* npc = object->GetComponent<Doll::NPC>();
    npc->SetInfo();
    // Comes after SetInfo, so that the type asked for has the last word.
    npc->SetType(type);
    return npc;
}

Doll::Player* RunnerFixture::SpawnPlayer(const glm::vec3& pos) {
    Platform::GameObject* object =
        world().Instantiate(Doll::RunnerTemplates::PlayerImposter, pos, glm::quat(1, 0, 0, 0));
    auto* player = object->GetComponent<Doll::Player>();
    player->SetInfo();
    player->Play();
    return player;
}

Platform::GameObject* RunnerFixture::Obstacle(const char* tag, const glm::vec3& centre, const glm::vec3& size) {
    Platform::GameObject* o = Platform::GameObject::Create(tag);
    o->SetTag(tag);
    o->transform().SetPosition(centre);
    o->AddComponent<Platform::BoxCollider>()->SetSize(size);
    return o;
}

Platform::ScriptedInput& RunnerFixture::Script() {
    auto* input = engine().FindSystem<Platform::InputSystem>();
    // Installs a script on the first call and returns that same one afterwards, so a test can call
    // Script() again without losing its input.
    return input->scripted() ? *input->scripted() : input->UseScriptedInput();
}

}  // namespace DollTest
