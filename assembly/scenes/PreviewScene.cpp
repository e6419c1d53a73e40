#include "assembly/scenes/PreviewScene.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "assembly/scenes/GameScenes.h"
#include "core/pool/FastPoolManager.h"
#include "game/flow/Level.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "presentation/art/CourseLight.h"

namespace Doll {
namespace {

constexpr float kFieldOfView = 40.0f;
constexpr float kBehindStart = 12.0f;  // the start area reaches this far behind the start point
constexpr float kPastGoal = 24.0f;     // the goal's floor and stage, and a doll behind them
constexpr float kMargin = 1.06f;

// Straight down onto the middle of the course, the course running up the screen, high enough that its whole
// length fits the picture's height.
void LookDownOnto(Platform::Scene& scene, float zFrom, float zTo) {
    Platform::GameObject* g = scene.CreateObject("Preview Camera");
    g->SetTag("MainCamera");
    auto* camera = g->AddComponent<Platform::Camera>();
    camera->fieldOfView = kFieldOfView;
    const float height = (zTo - zFrom) * 0.5f * kMargin / std::tan(glm::radians(kFieldOfView * 0.5f));
    camera->farClipPlane = height + 100.0f;
    g->transform().SetPosition({0.0f, height, (zFrom + zTo) * 0.5f});
    g->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
}

}  // namespace

void RegisterPreviewScene(Platform::World& world, const std::string& levelPath) {
    RegisterCourseAndPieceTemplates(world.templates());
    world.RegisterScene(kPreviewSceneIndex, "Preview", [levelPath](Platform::Scene& scene) {
        // The pools the course's effects are taken from.
        scene.CreateObject("FastPoolManager")->AddComponent<Tamsort::Core::Runtime::FastPoolManager>();
        Platform::GameObject* course = scene.world().Instantiate(levelPath);
        const Level* level = course ? course->GetComponent<Level>() : nullptr;
        const float goal = level && level->goalModule ? level->goalModule->transform().position().z : 100.0f;
        const float start = level && level->startPoint ? level->startPoint->transform().position().z : 0.0f;
        const float zFrom = start - kBehindStart, zTo = std::max(goal, zFrom + 1.0f) + kPastGoal;
        // No fog over the course: it lies farther from the camera than the game's fog begins.
        const float far = (zTo - zFrom) * 2.0f;
        LightCourse(scene, far, far * 2.0f);
        LookDownOnto(scene, zFrom, zTo);
    });
}

}  // namespace Doll
