#pragma once

namespace Platform {
class Engine;
class Window;
class RenderSystem;
class UiSystem;
}  // namespace Platform

namespace Doll {

// The systems that draw and play sound, added in their loop order (scene, then UI over it). Headless runs
// get them too, without a window: components keep their state and nothing is drawn or heard.
class Presentation {
public:
    // With a window, pointer and text events reach the UI; sound uses the device when `audible`.
    Presentation(Platform::Engine& engine, Platform::Window* window, bool audible);

    // The drawable size, each frame (the window may have been resized).
    void SetViewportSize(int width, int height);

private:
    Platform::RenderSystem& render_;
    Platform::UiSystem& ui_;
};

}  // namespace Doll
