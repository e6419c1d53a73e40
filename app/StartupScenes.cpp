#include "app/StartupScenes.h"

#include "platform/scene/SceneManager.h"
#include "platform/util/Log.h"

namespace Doll {
namespace {

// Start-up scene: hands over to the game scene once everything has started.
class StartupLoader : public Platform::Component {
public:
    void Start() override { Platform::SceneManager::LoadScene(1); }
};

class GameSceneMarker : public Platform::Component {
public:
    void Start() override { Platform::Log::Info("Game scene loaded"); }
};

}  // namespace

void RegisterScenes(Platform::World& world) {
    world.RegisterScene(0, "Loading", [](Platform::Scene& scene) {
        scene.CreateObject("Startup")->AddComponent<StartupLoader>();
    });
    world.RegisterScene(1, "Game", [](Platform::Scene& scene) {
        scene.CreateObject("Game")->AddComponent<GameSceneMarker>();
    });
}

}  // namespace Doll
