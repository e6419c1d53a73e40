#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/Window.h"

namespace DollTest {

// An offscreen GL ES 3 context for tests that draw. Tests skip (with the reason) where none can be made.
inline std::unique_ptr<Platform::Window> OpenOffscreenWindow(int width = 540, int height = 960) {
    auto window = std::make_unique<Platform::Window>();
    Platform::Window::Settings settings;
    settings.offscreen = true;
    settings.vsync = false;
    settings.width = width;
    settings.height = height;
    if (!window->Open(settings)) return nullptr;
    return window;
}

}  // namespace DollTest

#define DOLLTEST_REQUIRE_OFFSCREEN_GL(window)                                                    \
    auto window = DollTest::OpenOffscreenWindow();                                             \
    if (!window) GTEST_SKIP() << "no offscreen GL ES 3 context on this machine (EGL/Mesa missing)"
