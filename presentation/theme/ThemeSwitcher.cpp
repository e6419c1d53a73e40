/*
 * Recolours the course by editing shared materials in place. Awake takes the materials from the
 * art kit and subscribes to theme events; an event or a call to Switch then leads to SetInfo,
 * which writes textures and colours into them. Awake has to run first, as materials that are not
 * set are skipped.
 */
#include "presentation/theme/ThemeSwitcher.h"

#include "core/events/EventManager.h"
#include "model/data/Wrap.h"
#include "platform/loop/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/util/Log.h"
#include "presentation/art/ArtKit.h"
#include "presentation/theme/ThemeTextures.h"

namespace Doll {

using Tamsort::Core::Runtime::EventManager;

void ThemeSwitcher::Awake() {
    const ArtKit::Materials& m = ArtKit::Shared().materials;
    // Several fields share one material: assetMat and cube_Mat are both the wall, so it takes its
    // texture through one and its colour through the other.
    assetMat = m.wall;
    cube_Mat = m.wall;
    cubeTrimMat = m.wallTrim;
    groundMat = m.track;  // the track, and the floors of the tug of war
    fog_Mat = m.ground;   // the floor under the course, lost in the fog
    AI_Mat = m.tracksuit;
    player_Mat = m.tracksuit;
    cut_Mat = m.cookie;
    glassRealMat = m.glass;
    glassFakeMat = m.glassFake;
    gateMat = m.gate;
    EventManager::Instance().AddListener<ThemeEvent, ThemeSwitcher>(this, &ThemeSwitcher::OnTheme);
}

void ThemeSwitcher::OnDestroy() {
    EventManager::Instance().RemoveListener<ThemeEvent, ThemeSwitcher>(this, &ThemeSwitcher::OnTheme);
}

void ThemeSwitcher::SetInfo(const ColorDatabase& theme) {
    // Keeps a pointer, not a copy: the theme has to live as long as current() is used, and
    // changing the list `themes` can invalidate it.
    current_ = &theme;
    const auto texture = [](const Platform::MaterialPtr& material, const std::string& name) {
        // A name without a texture gives null, which clears the one set by the previous theme.
        if (material) material->mainTexture = ThemeTextures::Named(name);
    };
    const auto colour = [](const Platform::MaterialPtr& material, const Platform::Color& c) {
        if (material) material->color = c;
    };
    texture(assetMat, theme.assetTexture);
    texture(groundMat, theme.groundTexture);
    texture(AI_Mat, theme.AITexture);
    colour(fog_Mat, theme.fogColor);
    colour(cube_Mat, theme.cubeColor);
    if (cube_Mat) cube_Mat->emissionColor = theme.emissionColor;
    // Only the colour channels are darkened and alpha is kept: a red of 0.5 becomes 0.39.
    colour(cubeTrimMat, {glm::vec3(theme.cubeColor) * kTrimShade, theme.cubeColor.a});
    texture(player_Mat, theme.playerTexture);
    texture(cut_Mat, theme.cutTexture);
    Platform::Camera* camera = mainCamera ? mainCamera.Get() : Platform::Camera::main();
    if (camera) camera->backgroundColor = theme.skyColor;
    colour(glassRealMat, theme.glassRealColor);
    colour(glassFakeMat, theme.glassFakeColor);
    if (auto* render = Platform::Engine::FindCurrent<Platform::RenderSystem>())
        render->settings().fogColor = theme.fogBuiltInColor;
    colour(gateMat, theme.gateColor);
}

void ThemeSwitcher::Switch(int index) {
    if (themes.empty()) {
        Platform::Log::Warning("The theme switcher has no themes; the colours stay as they are");
        return;
    }
    // With four themes, index 5 gives 1 and -1 gives 3. The empty list is handled above because it
    // has no index to wrap into.
    indexx = WrapIndex(index, static_cast<int>(themes.size()));
    SetInfo(themes[static_cast<size_t>(indexx)]);
}

}  // namespace Doll
