#include "assembly/scenes/GameScenes.h"

#include "assembly/hazards/HazardBuilders.h"
#include "assembly/luckyroll/LuckyRollBoard.h"
#include "meta/luckyroll/LuckyRollController.h"
#include "assembly/runners/RunnerBuilders.h"
#include "assembly/stations/StationPieces.h"
#include "core/pool/FastPoolManager.h"
#include "core/tick/TickManager.h"
#include "game/course/CourseBuilder.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LoadScene.h"
#include "game/flow/SaveWatch.h"
#include "game/hazards/HazardTemplates.h"
#include "game/runners/PetController.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerTemplates.h"
#include "model/data/SceneConstants.h"
#include "platform/input/Joystick.h"
#include "platform/scene/World.h"
#include "presentation/art/CourseLight.h"
#include "presentation/camera/CameraController.h"
#include "presentation/sound/Footsteps.h"
#include "presentation/sound/SoundController.h"
#include "presentation/theme/ThemeSwitcher.h"
#include "services/ServiceSettings.h"
#include "game/minigames/hammer/SmashingHammerController.h"
#include "presentation/minigames/HammerStageArt.h"
#include "ui/UIMainManager.h"

namespace Doll {
namespace {

using Platform::GameObject;
using Platform::Scene;

void BuildStartupScene(Scene& scene) {
    Platform::World& world = scene.world();
    world.Instantiate("FirebaseManager");
    world.Instantiate("AdManger");
    // The runners tick through it; kept across scenes like the other start-up managers.
    scene.CreateObject("UpdateManager")->AddComponent<Tamsort::Core::Runtime::TickManager>();
    scene.CreateObject("GameManager")->AddComponent<GameManager>();
    scene.CreateObject("SoundController")->AddComponent<SoundController>();
    scene.CreateObject("LoadScene")->AddComponent<LoadScene>();
}

// A player runner model from its template, waiting inactive until the game controller picks it.
Player* MakeRunnerModel(Scene& scene, const char* path) {
    GameObject* runner = scene.world().Instantiate(path);
    if (!runner) return nullptr;
    runner->SetActive(false);
    return runner->GetComponent<Player>();
}

void BuildGameScene(Scene& scene) {
    LightCourse(scene, 45.0f, 140.0f);
    // The pools of every pooled object; its transform (at the origin) is their root.
    scene.CreateObject("FastPoolManager")->AddComponent<Tamsort::Core::Runtime::FastPoolManager>();
    CameraController::BuildRig(scene);
    // The on-screen joystick the player steers with; the game controller switches it on and off.
    scene.CreateObject("Joystick")->AddComponent<Platform::Joystick>();
    scene.CreateObject("UIMainManager")->AddComponent<UIMainManager>();
    // After the screens, which hear what it raises.
    scene.CreateObject("SaveWatch")->AddComponent<SaveWatch>();
    // Views listen before the game controller starts raising.
    scene.CreateObject("ThemeSwitcher")->AddComponent<ThemeSwitcher>()->themes =
        GameData::Shared().dataCollection.colorDatabases;
    scene.CreateObject("Footsteps")->AddComponent<Footsteps>();
    GameObject* controllerObject = scene.CreateObject("GameController");
    controllerObject->SetTag("GameController");
    auto* controller = controllerObject->AddComponent<GameController>();
    controller->smashingHammerController = BuildHammerStage(&scene.CreateObject("HammerStage")->transform());
    controller->players = {MakeRunnerModel(scene, RunnerTemplates::PlayerImposter),
                           MakeRunnerModel(scene, RunnerTemplates::PlayerPoppy)};
    // The pets wait, hidden, under one parking object until the game controller sends one along.
    GameObject* parking = scene.CreateObject("Pets");
    for (int kind = 0; kind < kPetKinds; ++kind) {
        GameObject* pet = scene.world().Instantiate(std::string(RunnerTemplates::PetPrefix) + std::to_string(kind),
                                                    &parking->transform());
        if (!pet) continue;
        auto* follower = pet->GetComponent<PetController>();
        follower->rootParent = parking;
        pet->SetActive(false);
        controller->pets[static_cast<size_t>(kind)] = follower;
    }
    controller->luckyRollController = LuckyRollBoard::Build(scene, GameData::Shared().luckyRollData);
}

}  // namespace

void RegisterCourseAndPieceTemplates(Platform::TemplateStore& store) {
    // Every designed level, base level and course module read with the level databases (the piece kinds are
    // registered before any content is read, at start-up).
    (void)GameData::Shared();
    RegisterCourseTemplates(store);
    RegisterRunnerTemplates(store);
    RegisterHazardTemplates(store);
    RegisterStationTemplates(store);
}

void RegisterGameScenes(Platform::World& world, const Tamsort::ServiceSettings& services) {
    Tamsort::RegisterServiceTemplates(world.templates(), services);
    RegisterCourseAndPieceTemplates(world.templates());
    world.RegisterScene(Scenes::LoadScene, "LoadScene", BuildStartupScene);
    world.RegisterScene(Scenes::Gameplay_1, "Gameplay_1", BuildGameScene);
}

}  // namespace Doll
