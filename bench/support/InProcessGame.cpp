/*
 * Boots the game on a temporary data directory and steps it by a fixed frame time. The constructor
 * opens the preferences before it builds the engine and its systems, and registers the scenes
 * before loading the first; the destructor takes down the engine, then the preferences.
 */
#include "bench/support/InProcessGame.h"

#include "app/EngineSystems.h"
#include "app/WindowLink.h"
#include "assembly/scenes/GameScenes.h"
#include "game/flow/GameController.h"
#include "game/flow/Level.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Random.h"
#include "services/ServiceSettings.h"

namespace DollBench {

InProcessGame::InProcessGame(Platform::Window* window) {
    // A fixed seed gives every run the same random sequence.
    Platform::Random::InitState(7);
    Platform::PlayerPrefs::Open(data_.path() / "prefs.sqlite3");
    engine_ = std::make_unique<Platform::Engine>();
    Doll::SystemsSetup setup;
    setup.sdk.remoteConfig.file = data_.path() / "remote_config.json";
    setup.sdk.analyticsFile = data_.path() / "analytics.sqlite3";
    setup.sdk.ads.autoOutcome = Platform::AdOutcome::Complete;  // nobody is there to close an ad
    Doll::AddEngineSystems(*engine_, std::move(setup));
    if (window) Doll::LinkWindow(*engine_, *window);
    Doll::RegisterGameScenes(engine_->world(), Tamsort::ServiceSettings{});
    engine_->world().LoadScene(0);
    engine_->world().ApplyPendingSceneLoad();
}

InProcessGame::~InProcessGame() {
    // GPU objects go while the caller's window still holds their context; the store closes last.
    engine_.reset();
    Platform::PlayerPrefs::Close();
}

void InProcessGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame(kFrame);
}

// The check comes before each step, so a level already loaded costs no frame, and once more at the
// end, so a load finishing on the last allowed frame still counts.
bool InProcessGame::StepUntilLevelLoaded(int maxFrames) {
    const auto loaded = [] {
        const Doll::GameController* game = Doll::GameController::Instance();
        return game && game->currentLevel && !game->isLoading();
    };
    for (int i = 0; i < maxFrames && !loaded(); ++i) Step();
    return loaded();
}

}  // namespace DollBench
