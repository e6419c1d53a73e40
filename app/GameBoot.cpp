#include "app/GameBoot.h"

#include "assembly/course/CourseKit.h"
#include "assembly/scenes/GameScenes.h"
#include "game/course/PieceKit.h"
#include "game/flow/GameData.h"
#include "game/runners/RunnerTuning.h"
#include "model/data/BoosterData.h"
#include "model/data/ContentReader.h"
#include "platform/loop/Engine.h"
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

void BootGame(Platform::Engine& engine) {
    RegisterGameScenes(engine.world(), Tamsort::ServiceSettings::Load(Tamsort::ServiceSettings::DefaultFile()));
    engine.world().LoadScene(0);
}

}  // namespace Doll
