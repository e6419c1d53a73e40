#pragma once
#include "game/flow/ViewEvents.h"
#include "model/data/ColorDatabase.h"
#include "platform/scene/Component.h"

namespace Doll {

// Applies a colour theme to the course materials, the camera background and the fog; the game controller
// raises the theme of each level.
class ThemeSwitcher : public Platform::Component {
public:
    void SetInfo(const ColorDatabase& theme) { current_ = &theme; }
    const ColorDatabase* current() const { return current_; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnTheme(const ThemeEvent& e) { SetInfo(e.theme); }

    const ColorDatabase* current_ = nullptr;
};

}  // namespace Doll
