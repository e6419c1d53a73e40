#pragma once

namespace Platform {
class Engine;
class Window;
}  // namespace Platform

namespace Doll {

// Joins the program's window to the engine's systems: its pointer and text events reach the UI, its device
// events the input system, and its drawable size the render and UI systems. The engine needs all three.
void LinkWindow(Platform::Engine& engine, Platform::Window& window);

// The window's drawable size to the render and UI systems; each frame, as the window may have been resized.
void FitToWindow(Platform::Engine& engine, const Platform::Window& window);

}  // namespace Doll
