#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/util/ForeignAllocations.h"

union SDL_Event;
struct SDL_Window;

namespace Platform {

class Engine;

// The portrait game window with its OpenGL ES 3 context. Offscreen uses SDL's offscreen driver (EGL,
// no display server).
class Window {
public:
    struct Settings {
        std::string title = "Doll Run";
        int width = 540;
        int height = 960;
        bool offscreen = false;
        bool vsync = true;
    };

    // True when a display server is reachable for a real window.
    static bool DisplayAvailable();

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False (with the reason in error()) when no window or context could be made.
    bool Open(const Settings& settings);
    const std::string& error() const { return error_; }

    // Handles window events for the engine (quit; focus; minimised or out of focus pauses it, restored and
    // focused again resumes it) and passes every event to listeners.
    void PollEvents(Engine& engine);
    void AddEventListener(std::function<void(const SDL_Event&)> listener);
    void Present();

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Window* handle() const { return window_; }
    void* glContext() const { return context_; }

private:
    // The GL driver allocates as it draws and unloads before the leak check could name it: a sanitized build
    // checks for leaks only what is allocated with no window open (the headless game, the soak).
    ForeignAllocations driver_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::string error_;
    std::vector<std::function<void(const SDL_Event&)>> listeners_;
};

}  // namespace Platform
