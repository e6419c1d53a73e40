#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>

#include "bench/support/InProcessGame.h"
#include "bench/support/OffscreenWindow.h"
#include "game/course/PieceKit.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/hazards/Door.h"
#include "game/minigames/cookie/CakeController.h"
#include "game/runners/Player.h"
#include "platform/loop/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/scene/World.h"

namespace {

constexpr float kFrame = DollBench::InProcessGame::kFrame;

// Level 0 on a fresh profile, a second into the run, with a cookie station just ahead of the player. With
// `cut`, the player is in the star gate and its cookie is out with every fragment standing (the clock set
// too long to run out while measured); without, the race goes on beside the station: the floor.
class CookieSetup {
public:
    CookieSetup(Platform::Window* window, bool cut) : game_(window) {
        if (!game_.StepUntilLevelLoaded()) return;
        Doll::GameController* controller = Doll::GameController::Instance();
        Doll::GameManager::Instance()->config.TimeDown = 100000;
        controller->Play();
        Doll::GameController::SetJoystickEnabled(true);
        game_.Step(60);
        Doll::Player* player = controller->player.Get();
        Doll::CoursePiece piece;
        piece.kind = "CookieStation";
        piece.position = {0, 0, player->transform().position().z + 2.0f};
        Platform::World& world = game_.engine().world();
        world.BeginConstruction();
        Platform::GameObject* built = Doll::PieceKit::Shared().Build(piece, controller->currentLevel->transform());
        world.EndConstruction();
        station_ = built ? built->GetComponent<Doll::CakeController>() : nullptr;
        if (!station_) return;
        if (!cut) {
            ok_ = true;
            return;
        }
        station_->doors[static_cast<size_t>(Doll::BakeType::Star)]->OnTriggerEnter(*player->col);
        for (int i = 0; i < 60 * 4 && !station_->playing; ++i) game_.Step();
        ok_ = station_->playing;
    }
    bool ok() const { return ok_; }
    Platform::Engine& engine() { return game_.engine(); }
    double fragments() const {
        const Doll::CookiePiece* cookie = station_ ? station_->Cakecurrent() : nullptr;
        return cookie ? static_cast<double>(cookie->bakeouts.size() + cookie->bakeint.size()) : 0.0;
    }

private:
    DollBench::InProcessGame game_;
    Doll::CakeController* station_ = nullptr;
    bool ok_ = false;
};

void CookieFrameHeadless(benchmark::State& state, bool cut) {
    CookieSetup setup(nullptr, cut);
    if (!setup.ok()) {
        state.SkipWithError("the cookie did not come out");
        return;
    }
    for (auto _ : state) setup.engine().RunFrame(kFrame);
    state.counters["fragments"] = setup.fragments();
    state.counters["bodies"] = setup.engine().FindSystem<Platform::PhysicsSystem>()->bodyCount();
}

// One headless frame with the cookie out and every fragment live (its bodies, the ray of a finger
// that is not down, the countdown), the race going on beside it.
void BM_CookieFrameHeadless(benchmark::State& state) { CookieFrameHeadless(state, true); }
BENCHMARK(BM_CookieFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(600);

// The floor: the same race frame with the station standing and no cookie out.
void BM_CookieStationFrameWithoutCookieHeadless(benchmark::State& state) { CookieFrameHeadless(state, false); }
BENCHMARK(BM_CookieStationFrameWithoutCookieHeadless)->Unit(benchmark::kMillisecond)->Iterations(600);

// The cookie frame drawn offscreen at 540x960 in software GL, waiting for the picture to be finished.
void BM_CookieFrameOffscreen540x960(benchmark::State& state) {
    auto window = DollBench::OpenOffscreenWindow(540, 960);
    if (!window) {
        state.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    {
        CookieSetup setup(window.get(), true);
        if (!setup.ok()) {
            state.SkipWithError("the cookie did not come out");
            return;
        }
        auto* render = setup.engine().FindSystem<Platform::RenderSystem>();
        for (auto _ : state) {
            setup.engine().RunFrame(kFrame);
            glFinish();
        }
        state.counters["fragments"] = setup.fragments();
        state.counters["draw_calls"] = render->stats().drawCalls;
        state.counters["mesh_renderers"] = render->stats().instances;
    }
}
BENCHMARK(BM_CookieFrameOffscreen540x960)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
