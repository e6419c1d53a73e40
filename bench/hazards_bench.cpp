#include <benchmark/benchmark.h>

#include <vector>

#include "assembly/hazards/HazardBuilders.h"
#include "assembly/runners/RunnerBuilders.h"
#include "core/pool/FastPoolManager.h"
#include "core/tick/TickManager.h"
#include "game/course/CourseFile.h"
#include "game/course/PieceKit.h"
#include "game/flow/GameData.h"
#include "game/hazards/Boss.h"
#include "game/hazards/FieldOfView.h"
#include "game/hazards/HazardTemplates.h"
#include "game/runners/NPC.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerTemplates.h"
#include "model/data/SceneConstants.h"
#include "platform/loop/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/util/Random.h"
#include "tests/support/SimulationSystems.h"

namespace {

using Platform::Engine;
using Platform::GameObject;

constexpr float kFrame = 1.0f / 60.0f;

// The player and 99 NPCs racing a long straight floor towards the doll, who stands 40 units ahead of the
// crowd watching it; three low walls on the hiding layer stand in her view. Every NPC stops in time, so the
// crowd keeps its size however long red light lasts.
struct DollRace {
    Engine engine;
    std::vector<Doll::NPC*> npcs;
    Doll::Boss* boss = nullptr;
    Doll::FieldOfView* fov = nullptr;
    Doll::GameData original = Doll::GameData::Shared();

    explicit DollRace(float redLight) {
        Platform::Random::InitState(7);
        Doll::GameData data = original;
        data.config.dollDeadBaseOnNPCType = {1.0f, 1.0f, 1.0f};
        Doll::GameData::SetShared(std::move(data));
        DollTest::AddSimulationSystems(engine);
        Doll::RegisterRunnerTemplates(engine.world().templates());
        Doll::RegisterHazardTemplates(engine.world().templates());
        GameObject::Create("UpdateManager")->AddComponent<Tamsort::Core::Runtime::TickManager>();
        GameObject::Create("FastPoolManager")->AddComponent<Tamsort::Core::Runtime::FastPoolManager>();
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().SetPosition({0, -0.5f, 100});
        floor->AddComponent<Platform::BoxCollider>()->SetSize({8, 1, 400});
        for (float x : {-3.0f, 0.0f, 3.0f}) {
            GameObject* wall = GameObject::Create("Wall");
            wall->SetLayer(Doll::Layers::Hide);
            wall->transform().SetPosition({x, 0.5f, 30.0f + x});
            wall->AddComponent<Platform::BoxCollider>()->SetSize({1.2f, 1.0f, 0.3f});
        }
        auto* player = engine.world()
                           .Instantiate(Doll::RunnerTemplates::PlayerImposter, {0, 0, -3}, glm::quat(1, 0, 0, 0))
                           ->GetComponent<Doll::Player>();
        player->SetInfo();
        player->Play();
        for (int i = 0; i < 99; ++i) {
            const glm::vec3 at(-3.0f + 0.75f * static_cast<float>(i % 9), 0, 1.2f * static_cast<float>(i / 9));
            auto* npc = engine.world().Instantiate(Doll::RunnerTemplates::NPC, at, glm::quat(1, 0, 0, 0))->GetComponent<Doll::NPC>();
            npc->SetInfo();
            npc->SetType(static_cast<Doll::IntelligenceType>(i % 3));
            npcs.push_back(npc);
        }
        Doll::CoursePiece piece;
        piece.kind = "Doll";
        piece.position = {0, 0, 52};
        piece.params = {{"timeWaitToResetHead", 0.0f}, {"timeWaitToStartRotate", 0.5f}, {"timeLazed", redLight}};
        GameObject* course = GameObject::Create("Course");
        engine.world().BeginConstruction();
        GameObject* doll = Doll::PieceKit::Shared().Build(piece, course->transform());
        engine.world().EndConstruction();
        boss = doll->GetComponent<Doll::Boss>();
        fov = boss->fov.Get();
        for (int i = 0; i < 20; ++i) engine.RunFrame(kFrame);
        for (Doll::NPC* npc : npcs) npc->Play();
        for (int i = 0; i < 90; ++i) engine.RunFrame(kFrame);
    }
    ~DollRace() { Doll::GameData::SetShared(original); }
};

// The drawn cone of one frame: 901 rays of 50 units over 90 degrees, the edges at the walls refined, and the
// fan mesh rebuilt.
void BM_DollConeBuild(benchmark::State& state) {
    DollRace race(1000.0f);
    for (auto _ : state) race.fov->DrawFieldOfView();
    state.counters["outline"] = static_cast<double>(race.fov->viewPoints.size());
}
BENCHMARK(BM_DollConeBuild)->Unit(benchmark::kMicrosecond);

// One target search over the crowd in view (two colliders a runner), with the verdicts of red light.
void BM_DollTargetSearch(benchmark::State& state) {
    DollRace race(1000.0f);
    for (auto _ : state) race.fov->FindVisibleTargets();
    state.counters["seen"] = static_cast<double>(race.fov->inFOVTargets.size());
    state.counters["red"] = race.boss->canLasered ? 1 : 0;
}
BENCHMARK(BM_DollTargetSearch)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the race in red light: the cone drawn, a search every 0.2 s, 100 runners ticked,
// physics, animation and tweens.
void BM_RaceFrameDollActive100Runners(benchmark::State& state) {
    DollRace race(1000.0f);
    for (auto _ : state) race.engine.RunFrame(kFrame);
    state.counters["bodies"] = race.engine.FindSystem<Platform::PhysicsSystem>()->bodyCount();
    state.counters["red"] = race.boss->canLasered ? 1 : 0;
}
BENCHMARK(BM_RaceFrameDollActive100Runners)->Unit(benchmark::kMicrosecond);

}  // namespace
