#include <benchmark/benchmark.h>

#include <array>

#include "bench/support/InProcessGame.h"
#include "game/course/PieceKit.h"
#include "game/flow/GameController.h"
#include "game/flow/Level.h"
#include "game/flow/Pool.h"
#include "game/hazards/HazardContext.h"
#include "game/minigames/marbles/BallMarbles.h"
#include "game/minigames/marbles/DoorMarbles.h"
#include "game/minigames/marbles/MarblesController.h"
#include "game/runners/Player.h"
#include "platform/loop/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace {

constexpr float kFrame = DollBench::InProcessGame::kFrame;
// A marble thrown by a full swipe is on its way to the hole for about this long.
constexpr int kFlightFrames = 90;

// Level 0 a second into the run, the player through the five-marble gate of a station just ahead and the
// throws begun; five marbles from the pool are then thrown at once, each by a swipe of its own length, so
// that five real bodies fly and roll down the lane together (more than a game ever has: one at a time).
class MarblesSetup {
public:
    MarblesSetup() {
        if (!game_.StepUntilLevelLoaded()) return;
        Doll::GameController* controller = Doll::GameController::Instance();
        controller->Play();
        Doll::GameController::SetJoystickEnabled(true);
        game_.Step(60);
        Doll::Player* player = controller->player.Get();
        Doll::CoursePiece piece;
        piece.kind = "MarblesStation";
        piece.position = {0, 0, player->transform().position().z + 3.0f};
        piece.params = Platform::Json{{"targets", {5}}};
        Platform::World& world = game_.engine().world();
        world.BeginConstruction();
        Platform::GameObject* built = Doll::PieceKit::Shared().Build(piece, controller->currentLevel->transform());
        world.EndConstruction();
        station_ = built ? built->GetComponent<Doll::MarblesController>() : nullptr;
        if (!station_) return;
        station_->door[0]->OnTriggerEnter(*player->col);
        game_.Step(70);
        station_->StartThrew();
        game_.Step();
        if (!station_->waitingForThrow()) return;
        const glm::vec3 at = station_->pointBall->transform().position();
        for (size_t i = 0; i < balls_.size(); ++i) {
            balls_[i] =
                Doll::GamePool().InstantiateBallMarble(at + glm::vec3(0.3f * (static_cast<float>(i) - 2.0f), 0, 0));
            if (!balls_[i]) return;
        }
        ok_ = true;
    }
    bool ok() const { return ok_; }
    Platform::Engine& engine() { return game_.engine(); }
    // Marbles that went in (each counts once per throw): the throws really flew down the lane.
    double sunk() const { return static_cast<double>(station_->countTrue); }

    // Every marble back at its place and thrown again.
    void Throw() {
        const glm::vec3 at = station_->pointBall->transform().position();
        for (size_t i = 0; i < balls_.size(); ++i) {
            Doll::BallMarbles* ball = balls_[i];
            ball->transform().SetPosition(at + glm::vec3(0.3f * (static_cast<float>(i) - 2.0f), 0, 0));
            ball->SetInfo(station_);
            ball->OnForce(static_cast<int>(i), {0, 0.45f + 0.05f * static_cast<float>(i), 0});
        }
    }

private:
    DollBench::InProcessGame game_;
    Doll::MarblesController* station_ = nullptr;
    std::array<Doll::BallMarbles*, Doll::MarblesController::kMarbles> balls_{};
    bool ok_ = false;
};

// One headless frame of the marbles game with five marbles in flight (the race paused around the station, the
// swipe read at each physics step); they are thrown again every 1.5 s, out of the timing, so none comes to rest.
void BM_MarblesFrameFiveInFlightHeadless(benchmark::State& state) {
    MarblesSetup setup;
    if (!setup.ok()) {
        state.SkipWithError("the marbles game did not open");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFlightFrames == 0) {
            state.PauseTiming();
            setup.Throw();
            state.ResumeTiming();
        }
        setup.engine().RunFrame(kFrame);
    }
    state.counters["bodies"] = setup.engine().FindSystem<Platform::PhysicsSystem>()->bodyCount();
    state.counters["sunk_per_throw"] = setup.sunk() / ((frame + kFlightFrames - 1) / kFlightFrames);
}
BENCHMARK(BM_MarblesFrameFiveInFlightHeadless)->Unit(benchmark::kMillisecond)->Iterations(900);

}  // namespace
