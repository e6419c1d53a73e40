/*
 * Sets up a course's lighting in two independent steps: the current render system's settings are
 * overwritten if there is one, and a sun object is added to the given scene either way.
 */
#include "presentation/art/CourseLight.h"

#include "platform/loop/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presentation/art/Palette.h"

namespace Doll {

void LightCourse(Platform::Scene& scene, float fogStart, float fogEnd) {
    if (auto* render = Platform::Engine::FindCurrent<Platform::RenderSystem>()) {
        Platform::RenderSettings& settings = render->settings();
        settings.ambientLight = Palette::Ambient;
        settings.fog = true;
        settings.fogColor = Palette::Fog;
        settings.fogStartDistance = fogStart;
        settings.fogEndDistance = fogEnd;
    }
    // Each call creates another sun, so one call per scene is enough.
    Platform::GameObject* sun = scene.CreateObject("Sun");
    sun->transform().SetEulerAngles({50, -35, 0});
    auto* light = sun->AddComponent<Platform::Light>();
    light->color = Palette::Sun;
    light->intensity = 0.62f;
}

}  // namespace Doll
