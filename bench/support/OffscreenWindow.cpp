/*
 * Opens a window from fixed offscreen settings and passes ownership to the caller only on success;
 * a window that fails to open is destroyed on return.
 */
#include "bench/support/OffscreenWindow.h"

#include "platform/render/Window.h"

namespace DollBench {

std::unique_ptr<Platform::Window> OpenOffscreenWindow(int width, int height) {
    auto window = std::make_unique<Platform::Window>();
    Platform::Window::Settings settings;
    settings.offscreen = true;
    settings.vsync = false;
    settings.width = width;
    settings.height = height;
    return window->Open(settings) ? std::move(window) : nullptr;
}

}  // namespace DollBench
