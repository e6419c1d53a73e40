#pragma once
#include "platform/scene/ObjRef.h"
#include "platform/ui/UiGraphic.h"

namespace Platform {
class Joystick;
}

namespace Doll {

// Draws the on-screen joystick where the finger holds it: a translucent ring and the knob.
class JoystickView : public Platform::UiGraphic {
public:
    JoystickView() { raycastTarget = false; }

    Platform::ObjRef<Platform::Joystick> joystick;

    void Draw(Platform::UiPainter& painter, const Platform::UiRect& rect) override;
};

}  // namespace Doll
