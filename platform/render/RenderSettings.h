#pragma once
#include "platform/render/Color.h"

namespace Platform {

// Scene-wide look: ambient light and linear distance fog. One per engine: the render system's.
struct RenderSettings {
    Color ambientLight = Colors::Hex(0x6E7390);
    bool fog = false;
    Color fogColor = Colors::Hex(0xBFD9F2);
    float fogStartDistance = 30.0f;
    float fogEndDistance = 120.0f;
};

// The size of the screen the game draws to, in pixels. 540x960 until a window says otherwise.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace Platform
