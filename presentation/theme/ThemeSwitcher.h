#pragma once
#include "game/data/ColorDatabase.h"
#include "platform/scene/Component.h"

namespace Doll {

// Applies a colour theme to the course materials, the camera background and the fog.
class ThemeSwitcher : public Platform::Component {
public:
    void SetInfo(const ColorDatabase& theme) { current_ = &theme; }
    const ColorDatabase* current() const { return current_; }

private:
    const ColorDatabase* current_ = nullptr;
};

}  // namespace Doll
