#include "app/GameBoot.h"

#include "assembly/course/CourseKit.h"
#include "assembly/scenes/GameScenes.h"
#include "game/course/PieceKit.h"
#include "game/flow/GameData.h"
#include "game/runners/RunnerTuning.h"
#include "model/data/BoosterData.h"
#include "model/data/ContentReader.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/sdk/SdkHost.h"
#include "platform/tween/TweenSystem.h"
#include "platform/util/Json.h"
#include "services/ServiceSettings.h"
#include "services/remoteconfig/RemoteConfigData.h"

namespace Doll {

bool LoadGameContent(std::string& error) {
    try {
        // Reading the courses checks their pieces against the kinds the kit builds.
        RegisterPieceKinds(PieceKit::Shared());
        GameData::SetShared(GameData::Load());
        RunnerTuning::SetShared(RunnerTuning::Load());
        BoosterData::Shared();  // read now, so a faulty file stops start-up instead of a run
        const auto services = Tamsort::ServiceSettings::Load(Tamsort::ServiceSettings::DefaultFile());
        // Read now as well: the scene reads it when it builds the remote-config manager, too late to stop start-up.
        Tamsort::RemoteConfig::RemoteConfigData::Load(services.RemoteConfigDataFile());
        return true;
    } catch (const ContentError& e) {
        error = e.what();
    } catch (const Platform::JsonFileError& e) {
        error = e.what();
    }
    return false;
}

void AddSimulationSystems(Platform::Engine& engine) {
    engine.AddSystem<Platform::InputSystem>();
    engine.AddSystem<Platform::PhysicsSystem>();
    engine.AddSystem<Platform::AnimationSystem>();
    engine.AddSystem<Platform::TweenSystem>();
}

void BootGame(Platform::Engine& engine, const CommandLine& cl) {
    AddSimulationSystems(engine);
    Platform::SdkSettings sdk = Platform::SdkSettings::Load(Platform::SdkSettings::DefaultFile());
    if (cl.remoteConfig) sdk.remoteConfig.file = *cl.remoteConfig;
    // Without a window nobody can press an ad's close button: ads play to their end by themselves.
    if (cl.headless && !sdk.ads.autoOutcome) sdk.ads.autoOutcome = Platform::AdOutcome::Complete;
    Platform::SdkHost::Install(engine, sdk);
    RegisterGameScenes(engine.world(), Tamsort::ServiceSettings::Load(Tamsort::ServiceSettings::DefaultFile()));
    engine.world().LoadScene(0);
}

}  // namespace Doll
