#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>

#include "app/GameBoot.h"
#include "app/Presentation.h"
#include "game/course/CourseFile.h"
#include "game/data/GameData.h"
#include "game/flow/GameController.h"
#include "game/flow/GameScenes.h"
#include "game/flow/Level.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/sdk/SdkHost.h"
#include "platform/util/Random.h"
#include "services/ServiceSettings.h"
#include "tests/support/ProcessRunner.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRunners = 100;  // the player and 99 NPCs

// The game booted headless on level 1 (the longer designed course) raced by 99 NPCs and the player, one
// second into the run. The course file is swapped back when the race ends.
class RaceSetup {
public:
    explicit RaceSetup(Platform::Window* window) {
        (void)Doll::GameData::Shared();  // reads the course files
        Doll::CourseLibrary& library = Doll::CourseLibrary::Shared();
        original_ = std::make_unique<Doll::CourseFile>(*library.Find("Levels/Level_01"));
        Doll::CourseFile crowded = *original_;
        crowded.level->totalPlayers = kRunners - 1;
        library.Add(crowded);
        Platform::Random::InitState(7);
        Platform::PlayerPrefs::Open(data_.path() / "prefs.sqlite3");
        engine_ = std::make_unique<Platform::Engine>();
        presentation_ = std::make_unique<Doll::Presentation>(*engine_, window, /*audible=*/false);
        Doll::AddSimulationSystems(*engine_);
        Platform::SdkSettings sdk;
        sdk.remoteConfig.file = data_.path() / "remote_config.json";
        sdk.analyticsFile = data_.path() / "analytics.sqlite3";
        Platform::SdkHost::Install(*engine_, sdk);
        Doll::RegisterGameScenes(engine_->world(), Tamsort::ServiceSettings{});
        engine_->world().LoadScene(0);
        engine_->world().ApplyPendingSceneLoad();
        for (int i = 0; i < 600 && !Loaded(); ++i) engine_->RunFrame(kFrame);
        // Level 1 on a fresh profile.
        Doll::GameController::Instance()->NextGame();
        for (int i = 0; i < 600 && !Loaded(); ++i) engine_->RunFrame(kFrame);
        ok_ = Loaded() && static_cast<int>(Doll::GameController::Instance()->currentLevel->NPCs.size()) == kRunners - 1;
        if (!ok_) return;
        // The run starts as the home screen's play button starts it.
        Doll::GameController::Instance()->Play();
        Doll::GameController::SetJoystickEnabled(true);
        for (int i = 0; i < 60; ++i) engine_->RunFrame(kFrame);
    }
    ~RaceSetup() {
        presentation_.reset();
        engine_.reset();
        Platform::PlayerPrefs::Close();
        Doll::CourseLibrary::Shared().Add(*original_);
    }
    bool ok() const { return ok_; }
    Platform::Engine& engine() { return *engine_; }

private:
    static bool Loaded() {
        auto* game = Doll::GameController::Instance();
        return game && game->currentLevel && !game->isLoading();
    }

    DollTest::TempDir data_;
    std::unique_ptr<Doll::CourseFile> original_;
    std::unique_ptr<Platform::Engine> engine_;
    std::unique_ptr<Doll::Presentation> presentation_;
    bool ok_ = false;
};

// One race frame with 100 runners, headless (simulation, AI, physics, ranking; nothing drawn).
void BM_RaceFrameHeadless100(benchmark::State& state) {
    RaceSetup race(nullptr);
    if (!race.ok()) {
        state.SkipWithError("the race did not load");
        return;
    }
    for (auto _ : state) race.engine().RunFrame(kFrame);
}
BENCHMARK(BM_RaceFrameHeadless100)->Unit(benchmark::kMillisecond)->Iterations(600);

// The same frame drawn offscreen at 540x960 in software GL, waiting for the picture to be finished.
void BM_RaceFrameOffscreen100(benchmark::State& state) {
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
        RaceSetup race(window.get());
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
BENCHMARK(BM_RaceFrameOffscreen100)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
