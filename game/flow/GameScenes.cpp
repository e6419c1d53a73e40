/*
 * Describes how the two scenes are put together and registers them with the world. The start-up
 * scene holds the services, the GameManager and the LoadScene object; the gameplay scene holds
 * camera, UI, controller and runner models. Level objects are not part of a scene: they are
 * registered as templates, to be created by path when a level is wanted.
 */
#include "game/flow/GameScenes.h"

#include "game/data/SceneConstants.h"
#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/flow/LoadScene.h"
#include "game/runners/Player.h"
#include "platform/scene/World.h"
#include "presentation/camera/CameraController.h"
#include "presentation/theme/ThemeSwitcher.h"
#include "services/ServiceSettings.h"
#include "ui/UIMainManager.h"

namespace Doll {
namespace {

using Platform::GameObject;
using Platform::Scene;

void BuildStartupScene(Scene& scene) {
    Platform::World& world = scene.world();
    world.Instantiate("FirebaseManager");
    world.Instantiate("AdManger");
    scene.CreateObject("GameManager")->AddComponent<GameManager>();
    scene.CreateObject("LoadScene")->AddComponent<LoadScene>();
}

// The model is left inactive; GameController::ChangePlayerSkinModel activates the one the profile
// asks for.
Player* MakeRunnerModel(Scene& scene, const char* name) {
    GameObject* runner = scene.CreateObject(name);
    runner->SetTag("Player");
    auto* player = runner->AddComponent<Player>();
    runner->SetActive(false);
    return player;
}

void BuildGameScene(Scene& scene) {
    scene.CreateObject("CameraController")->AddComponent<CameraController>();
    scene.CreateObject("UIMainManager")->AddComponent<UIMainManager>();
    GameObject* controllerObject = scene.CreateObject("GameController");
    controllerObject->SetTag("GameController");
    auto* controller = controllerObject->AddComponent<GameController>();
    // The order is the RunnerType order, because the controller indexes this array by the player
    // type: 0 is Imposter, 1 is Poppy.
    controller->players = {MakeRunnerModel(scene, "Imposter"), MakeRunnerModel(scene, "Poppy")};
    controller->themeSwitcher = scene.CreateObject("ThemeSwitcher")->AddComponent<ThemeSwitcher>();
}

// Every level path of the databases builds a level object; the course content comes from the level builder.
void RegisterLevelTemplates(Platform::TemplateStore& store) {
    for (const LevelDatatbase& db : GameData::Shared().dataCollection.levelDatatbases) {
        // A copy, so the base level's path can be appended without touching the shared database.
        std::vector<std::string> paths = db.levels;
        paths.push_back(db.levelBase);
        for (const std::string& path : paths) {
            // Several entries may name the same path; the first registration serves them all.
            if (store.Contains(path)) continue;
            store.Register(path, [path] {
                // The object is named after the last part of the path: "a/b/c" gives "c". Without
                // a slash, npos + 1 wraps to 0 and the whole path is used.
                GameObject* level = GameObject::Create(path.substr(path.find_last_of('/') + 1));
                level->AddComponent<Level>();
                return level;
            });
        }
    }
}

}  // namespace

void RegisterGameScenes(Platform::World& world, const Tamsort::ServiceSettings& services) {
    Tamsort::RegisterServiceTemplates(world.templates(), services);
    RegisterLevelTemplates(world.templates());
    world.RegisterScene(Scenes::LoadScene, "LoadScene", BuildStartupScene);
    world.RegisterScene(Scenes::Gameplay_1, "Gameplay_1", BuildGameScene);
}

}  // namespace Doll
