#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>

#include "bench/support/InProcessGame.h"
#include "game/course/CourseFile.h"
#include "game/flow/GameController.h"
#include "game/flow/GameData.h"
#include "game/flow/Level.h"
#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"

namespace {

constexpr float kFrame = DollBench::InProcessGame::kFrame;

// The game booted on level 1 (the longer designed course) raced by the player and `runners - 1` NPCs, one
// second into the run. The course file is swapped back when the race ends.
class RaceSetup {
public:
    RaceSetup(Platform::Window* window, int runners) {
        (void)Doll::GameData::Shared();  // reads the course files
        Doll::CourseLibrary& library = Doll::CourseLibrary::Shared();
        original_ = std::make_unique<Doll::CourseFile>(*library.Find("Levels/Level_01"));
        Doll::CourseFile crowded = *original_;
        crowded.level->totalPlayers = runners - 1;
        library.Add(crowded);
        game_ = std::make_unique<DollBench::InProcessGame>(window);
        if (!game_->StepUntilLevelLoaded()) return;
        // Level 1 on a fresh profile.
        Doll::GameController* controller = Doll::GameController::Instance();
        controller->NextGame();
        if (!game_->StepUntilLevelLoaded()) return;
        ok_ = static_cast<int>(controller->currentLevel->NPCs.size()) == runners - 1;
        if (!ok_) return;
        // The run starts as the home screen's play button starts it.
        controller->Play();
        Doll::GameController::SetJoystickEnabled(true);
        game_->Step(60);
    }
    ~RaceSetup() {
        game_.reset();
        Doll::CourseLibrary::Shared().Add(*original_);
    }
    bool ok() const { return ok_; }
    Platform::Engine& engine() { return game_->engine(); }

private:
    std::unique_ptr<Doll::CourseFile> original_;
    std::unique_ptr<DollBench::InProcessGame> game_;
    bool ok_ = false;
};

// One race frame, headless (simulation, AI, physics, ranking; nothing drawn); range(0) runners.
void BM_RaceFrameHeadless(benchmark::State& state) {
    RaceSetup race(nullptr, static_cast<int>(state.range(0)));
    if (!race.ok()) {
        state.SkipWithError("the race did not load");
        return;
    }
    for (auto _ : state) race.engine().RunFrame(kFrame);
    state.counters["bodies"] = race.engine().FindSystem<Platform::PhysicsSystem>()->bodyCount();
}
BENCHMARK(BM_RaceFrameHeadless)->ArgName("runners")->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(600);

// The same frame with 100 runners drawn offscreen at 540x960 in software GL, waiting for the picture to be
// finished.
void BM_RaceFrameOffscreen540x960_100Runners(benchmark::State& state) {
    auto window = std::make_unique<Platform::Window>();
    Platform::Window::Settings settings;
    settings.offscreen = true;
    settings.vsync = false;
    settings.width = 540;
    settings.height = 960;
    if (!window->Open(settings)) {
        state.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    {
        RaceSetup race(window.get(), 100);
        if (!race.ok()) {
            state.SkipWithError("the race did not load");
            return;
        }
        auto* render = race.engine().FindSystem<Platform::RenderSystem>();
        for (auto _ : state) {
            race.engine().RunFrame(kFrame);
            glFinish();
        }
        state.counters["draw_calls"] = render->stats().drawCalls;
        state.counters["mesh_renderers"] = render->stats().instances;
    }
}
BENCHMARK(BM_RaceFrameOffscreen540x960_100Runners)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
