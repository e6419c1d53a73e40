#include <benchmark/benchmark.h>

#include <cstdio>

#include "game/course/CourseBuilder.h"
#include "game/flow/GameData.h"
#include "game/flow/Level.h"
#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/World.h"
#include "platform/util/Random.h"

namespace {

// An engine with physics (every piece makes colliders) and the course templates of the shipped content.
struct CourseWorld {
    Platform::Engine engine;

    CourseWorld() {
        engine.AddSystem<Platform::PhysicsSystem>();
        (void)Doll::GameData::Shared();  // reads the level databases and the course files they name
        Doll::RegisterCourseTemplates(engine.world().templates());
        Platform::Random::InitState(7);
    }
};

// A generated level as a run past the designed ones gets it: the base level (start area, goal, scenery)
// copied, then a fresh draw of its easy and hard modules built and laid out between start and goal.
void BM_BuildGeneratedCourse(benchmark::State& state) {
    CourseWorld world;
    size_t modules = 0;
    for (auto _ : state) {
        Platform::GameObject* base = Platform::Instantiate("Levels/Base");
        Doll::Level* level = base ? base->GetComponent<Doll::Level>() : nullptr;
        if (!level) {
            state.SkipWithError("the base level did not build");
            return;
        }
        level->GenLevel();
        modules = level->GOModules.size();
        state.PauseTiming();
        Platform::DestroyImmediate(base);
        state.ResumeTiming();
    }
    state.counters["modules"] = static_cast<double>(modules);
}
BENCHMARK(BM_BuildGeneratedCourse)->Unit(benchmark::kMillisecond);

// A designed level (its whole course in one file) built from its file: range(0) is the level number.
void BM_LoadDesignedLevel(benchmark::State& state) {
    CourseWorld world;
    char path[32];
    std::snprintf(path, sizeof path, "Levels/Level_%02d", static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Platform::GameObject* level = Platform::Instantiate(path);
        if (!level) {
            state.SkipWithError("the designed level did not build");
            return;
        }
        state.PauseTiming();
        Platform::DestroyImmediate(level);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadDesignedLevel)->ArgName("level")->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);

}  // namespace
