#pragma once
#include <memory>

namespace Platform {
class Window;
}  // namespace Platform

namespace DollBench {

// An offscreen GL ES 3 window of the given size without vsync, so that a frame costs what it draws; null when
// the machine has no offscreen context.
std::unique_ptr<Platform::Window> OpenOffscreenWindow(int width, int height);

}  // namespace DollBench
