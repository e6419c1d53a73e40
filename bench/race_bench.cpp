#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/support/InProcessGame.h"
#include "bench/support/OffscreenWindow.h"
#include "game/course/CourseFile.h"
#include "game/flow/GameController.h"
#include "game/flow/GameData.h"
#include "game/flow/Level.h"
#include "game/runners/Character.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ShaderProgram.h"
#include "platform/scene/World.h"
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

// Bullet alone stepping the race's runners: a capsule of each runner's size where the race has it now, moving
// as it moves, on one flat ground. Each step the runners' horizontal velocities are held, as their steering
// holds them; gravity, friction and sleeping are Bullet's, as in the game.
class BareStep {
public:
    BareStep()
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          groundShape_(btVector3(200.0f, 0.5f, 2000.0f)) {
        world_.setGravity(btVector3(0.0f, -9.81f, 0.0f));
        ground_.setCollisionShape(&groundShape_);
        ground_.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, -0.5f, 0.0f)));
        world_.addCollisionObject(&ground_);
        for (Doll::Character* runner : Platform::FindObjectsOfType<Doll::Character>()) {
            const Platform::Rigidbody* rig = runner->rig.Get();
            const auto* capsule = dynamic_cast<const Platform::CapsuleCollider*>(runner->col.Get());
            if (!rig || !capsule) continue;
            const float radius = capsule->radius();
            auto& body = runners_.emplace_back();
            body.shape = std::make_unique<btCapsuleShape>(radius, std::max(0.0f, capsule->height() - 2.0f * radius));
            const glm::vec3 at = runner->transform().TransformPoint(capsule->center());
            btVector3 inertia;
            body.shape->calculateLocalInertia(rig->mass(), inertia);
            btRigidBody::btRigidBodyConstructionInfo info(rig->mass(), nullptr, body.shape.get(), inertia);
            info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z));
            body.body = std::make_unique<btRigidBody>(info);
            body.body->setAngularFactor(0.0f);
            body.body->setSleepingThresholds(0.1f, 0.1f);
            const glm::vec3 v = rig->velocity();
            body.velocity = btVector3(v.x, 0.0f, v.z);
            body.body->setLinearVelocity(btVector3(v.x, v.y, v.z));
            world_.addRigidBody(body.body.get());
        }
    }
    ~BareStep() {
        for (auto& r : runners_) world_.removeRigidBody(r.body.get());
        world_.removeCollisionObject(&ground_);
    }
    BareStep(const BareStep&) = delete;
    BareStep& operator=(const BareStep&) = delete;

    void Step(float dt) {
        for (auto& r : runners_) {
            const btVector3 v = r.body->getLinearVelocity();
            r.body->setLinearVelocity(btVector3(r.velocity.x(), v.y(), r.velocity.z()));
            if (!r.velocity.isZero()) r.body->activate();
        }
        world_.stepSimulation(dt, 0, dt);
    }
    int bodies() const { return static_cast<int>(runners_.size()); }

private:
    struct Runner {
        std::unique_ptr<btCapsuleShape> shape;
        std::unique_ptr<btRigidBody> body;
        btVector3 velocity;
    };
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape groundShape_;
    btCollisionObject ground_;
    std::vector<Runner> runners_;
};

// The race frame beside Bullet's bare step of the same bodies, alternating in one run so that both meet the same
// load on a shared machine: frame_ms and bare_ms are their means, ratio the one over the other. (A frame at 60 Hz
// runs five fixed steps of 0.02 s in six frames; the ratio compares a whole frame with one whole step.)
void BM_RaceFrameVsBareStep(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    RaceSetup race(nullptr, static_cast<int>(state.range(0)));
    if (!race.ok()) {
        state.SkipWithError("the race did not load");
        return;
    }
    BareStep bare;
    const float fixedStep = race.engine().time().fixedDeltaTime;
    double frameSeconds = 0.0;
    double bareSeconds = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        race.engine().RunFrame(kFrame);
        const auto framed = Clock::now();
        bare.Step(fixedStep);
        const auto stepped = Clock::now();
        const double frame = std::chrono::duration<double>(framed - start).count();
        frameSeconds += frame;
        bareSeconds += std::chrono::duration<double>(stepped - framed).count();
        state.SetIterationTime(frame);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = frameSeconds / n * 1e3;
    state.counters["bare_ms"] = bareSeconds / n * 1e3;
    state.counters["ratio"] = frameSeconds / bareSeconds;
    state.counters["bodies"] = bare.bodies();
}
BENCHMARK(BM_RaceFrameVsBareStep)
    ->ArgName("runners")
    ->Arg(100)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(600);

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
    auto window = DollBench::OpenOffscreenWindow(540, 960);
    if (!window) {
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
        // The race has drawn frames already: every program it needs is built.
        const int programs = Platform::ShaderProgram::buildCount();
        race.engine().frameStats().Reset();
        for (auto _ : state) {
            race.engine().RunFrame(kFrame);
            glFinish();
        }
        const Platform::FrameStats& stats = race.engine().frameStats();
        // The render phase's CPU time: our code and the GL calls made, without waiting for the picture
        // (glFinish). Software GL shades vertices (and may rasterise) inside those calls; run with
        // GALLIUM_NOOP=1 (gl_noop=1) for Mesa's no-op back end, which leaves our code and the GL front end.
        state.counters["render_cpu_ms"] = stats.MeanSeconds(Platform::FramePhase::Render) * 1e3;
        const char* noop = std::getenv("GALLIUM_NOOP");
        state.counters["gl_noop"] = noop && *noop && *noop != '0' ? 1 : 0;
        state.counters["draw_calls"] = render->stats().drawCalls;
        state.counters["mesh_renderers"] = render->stats().instances;
        state.counters["programs_built_in_loop"] = Platform::ShaderProgram::buildCount() - programs;
    }
}
BENCHMARK(BM_RaceFrameOffscreen540x960_100Runners)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
