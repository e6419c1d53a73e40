#pragma once
#include <vector>

#include "game/flow/ViewEvents.h"
#include "model/data/ColorDatabase.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Camera;
}

namespace Doll {

// Applies a colour theme to the shared materials of the course, so everything drawn with them changes at once:
// the walls and props (cube colour, asset texture, the emission glow), the track and the tug floors (ground
// texture), the floor under the course (fog colour), the gates, the solid and the fake glass, the runners'
// suits and the cookie; and to the main camera's sky and the scene's fog. The game controller raises the
// theme of each level.
class ThemeSwitcher : public Platform::Component {
public:
    // Darker than the cube colour by this much: the walls' trim.
    static constexpr float kTrimShade = 0.78f;

    // The themes Switch picks from by index.
    std::vector<ColorDatabase> themes;
    Platform::MaterialPtr assetMat, groundMat, AI_Mat, player_Mat, fog_Mat, cube_Mat, cubeTrimMat, cut_Mat,
        glassRealMat, glassFakeMat, gateMat;
    Platform::ObjRef<Platform::Camera> mainCamera;  // when unset, the scene's main camera
    int indexx = 0;                                 // the theme Switch applied last

    void SetInfo(const ColorDatabase& theme);
    // Applies theme `index` of `themes`, wrapped into the list (negative indices too); nothing without themes.
    void Switch(int index);
    const ColorDatabase* current() const { return current_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnTheme(const ThemeEvent& e) { SetInfo(e.theme); }

    const ColorDatabase* current_ = nullptr;
};

}  // namespace Doll
