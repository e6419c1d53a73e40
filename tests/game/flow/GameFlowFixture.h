#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "assembly/scenes/GameScenes.h"
#include "game/course/PieceKit.h"
#include "game/flow/GameController.h"
#include "game/flow/GameData.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/sdk/SdkHost.h"
#include "platform/util/Random.h"
#include "services/ServiceSettings.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/SimulationSystems.h"

namespace DollTest {

// Boots the game's own scenes headless: start-up scene, remote configuration (a missing file: defaults),
// then the game scene with level 0 loaded. Each test gets a fresh store, a fresh data directory and the same
// random draws, so a test plays the same crowd and the same doll every time it runs.
class GameFlowFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr uint32_t kRandomSeed = 1;

    void SetUp() override {
        Platform::Random::InitState(kRandomSeed);
        Boot();
    }
    void TearDown() override {
        engine_.reset();
        Platform::PlayerPrefs::Close();
        // The start-up scene filters the log to errors; later tests need every level back.
        Platform::Log::SetFilter(Platform::LogLevel::Info);
    }

    virtual Platform::SdkSettings Settings() {
        Platform::SdkSettings s;
        s.remoteConfig.file = data_.path() / "remote_config.json";
        s.analyticsFile = data_.path() / "analytics.sqlite3";
        s.ads.autoOutcome = Platform::AdOutcome::Complete;
        return s;
    }

    void Boot() {
        engine_.reset();
        Platform::PlayerPrefs::Open(data_.path() / "prefs.sqlite3");
        engine_ = std::make_unique<Platform::Engine>();
        DollTest::AddSimulationSystems(*engine_);
        Platform::SdkHost::Install(*engine_, Settings());
        Doll::RegisterGameScenes(engine_->world(), Tamsort::ServiceSettings{});
        engine_->world().LoadScene(0);
        engine_->world().ApplyPendingSceneLoad();
    }

    // A course piece built into the current level as the level's own pieces are, in one construction.
    Platform::GameObject* BuildPiece(const Doll::CoursePiece& piece) {
        engine_->world().BeginConstruction();
        Platform::GameObject* built = Doll::PieceKit::Shared().Build(piece, Game().currentLevel->transform());
        engine_->world().EndConstruction();
        return built;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->RunFrame(kFrame);
    }
    // Steps until the condition holds; false after `maxFrames` frames.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step();
        }
        return pred();
    }
    bool StepUntilLevelLoaded(int maxFrames = 1200) {
        return StepUntil(
            [] {
                auto* gc = Doll::GameController::Instance();
                return gc && gc->currentLevel && !gc->isLoading();
            },
            maxFrames);
    }

    Doll::GameController& Game() { return *Doll::GameController::Instance(); }
    Doll::PlayerProfile& Profile() { return *Doll::GameManager::Instance()->PlayerProfile; }

    TempDir data_;
    std::unique_ptr<Platform::Engine> engine_;
};

}  // namespace DollTest
