#include <benchmark/benchmark.h>

#include <vector>

#include "assembly/hazards/HazardBuilders.h"
#include "assembly/runners/RunnerBuilders.h"
#include "core/pool/FastPoolManager.h"
#include "core/tick/TickManager.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerTemplates.h"
#include "platform/loop/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/util/Random.h"
#include "tests/support/SimulationSystems.h"

namespace {

using Platform::Engine;
using Platform::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

// A race of `runners` (the player and the rest NPCs of the three kinds) on a long straight floor, started and
// run for two seconds so that the crowd has spread and bunched as in a real start.
struct Race {
    Engine engine;
    std::vector<Doll::NPC*> npcs;
    Tamsort::Core::Runtime::TickManager* ticks = nullptr;

    explicit Race(int runners) {
        Platform::Random::InitState(7);
        DollTest::AddSimulationSystems(engine);
        Doll::RegisterRunnerTemplates(engine.world().templates());
        Doll::RegisterHazardTemplates(engine.world().templates());
        ticks = GameObject::Create("UpdateManager")->AddComponent<Tamsort::Core::Runtime::TickManager>();
        GameObject::Create("FastPoolManager")->AddComponent<Tamsort::Core::Runtime::FastPoolManager>();
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().SetPosition({0, -0.5f, 2000});
        floor->AddComponent<Platform::BoxCollider>()->SetSize({8, 1, 4200});
        auto* player = engine.world()
                           .Instantiate(Doll::RunnerTemplates::PlayerImposter, {0, 0, -3}, glm::quat(1, 0, 0, 0))
                           ->GetComponent<Doll::Player>();
        player->SetInfo();
        player->Play();
        for (int i = 0; i < runners - 1; ++i) {
            const glm::vec3 at(-3.0f + 0.75f * static_cast<float>(i % 9), 0, 1.2f * static_cast<float>(i / 9));
            auto* npc = engine.world().Instantiate(Doll::RunnerTemplates::NPC, at, glm::quat(1, 0, 0, 0))->GetComponent<Doll::NPC>();
            npc->SetInfo();
            npc->SetType(static_cast<Doll::IntelligenceType>(i % 3));
            npcs.push_back(npc);
        }
        for (int i = 0; i < 20; ++i) engine.RunFrame(kFrame);
        for (Doll::NPC* npc : npcs) npc->Play();
        for (int i = 0; i < 120; ++i) engine.RunFrame(kFrame);
    }
};

// One headless race frame: input, physics steps, every runner ticked (AI, rays, steering), animation, tweens.
void BM_RaceFrame100Runners(benchmark::State& state) {
    Race race(100);
    for (auto _ : state) race.engine.RunFrame(kFrame);
    state.counters["bodies"] = race.engine.FindSystem<Platform::PhysicsSystem>()->bodyCount();
}
BENCHMARK(BM_RaceFrame100Runners)->Unit(benchmark::kMicrosecond);

// The runners' own share of that frame: the tick manager's pass over 100 runners (the NPCs' AI, their nine
// short rays each, and the steering), without physics or animation.
void BM_TickPass100Runners(benchmark::State& state) {
    Race race(100);
    for (auto _ : state) race.ticks->Update();
    state.counters["rays"] = 9.0 * static_cast<double>(race.npcs.size());
}
BENCHMARK(BM_TickPass100Runners)->Unit(benchmark::kMicrosecond);

}  // namespace
