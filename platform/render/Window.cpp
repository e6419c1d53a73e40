/*
 * Opens an SDL window with an OpenGL ES 3 context, feeds its events to the engine and shows
 * finished frames. Open() must succeed before Present() is used: it starts video, then makes the
 * window, then the context, and the destructor takes them down in reverse. If the context fails,
 * the window already made stays in window_ for the destructor.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "platform/loop/Engine.h"
#include "platform/render/GpuContext.h"

namespace Platform {

// Only the environment is read, with no connection attempted; a variable that is set but empty
// counts as absent.
bool Window::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

Window::~Window() {
    if (context_) {
        GpuContext::Detach();
        SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Open(const Settings& settings) {
    // SDL picks its video driver during initialisation, so the hint has to come first.
    if (settings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    // These attributes must be set before the window and context are created, since SDL reads them
    // then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!settings.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!window_) {
        error_ = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error_ = std::string("cannot create an OpenGL ES 3 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    // With high-DPI allowed, the drawable can be larger than the window: 540 by 960 may give 1080
    // by 1920 pixels. width_ and height_ hold the pixel size.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    GpuContext::Attach();
    return true;
}

void Window::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    listeners_.push_back(std::move(listener));
}

void Window::PollEvents(Engine& engine) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Quitting is only requested here; the remaining queued events are still handled and
        // passed on.
        if (e.type == SDL_QUIT) engine.RequestQuit();
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                // A desktop window out of focus pauses the game as a phone's system pauses a covered app.
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    engine.SetFocus(true);
                    engine.HoldPause(PauseReason::Unfocused, false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    engine.SetFocus(false);
                    engine.HoldPause(PauseReason::Unfocused, true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED: engine.SetPause(true); break;
                // This does not release the Unfocused hold, which is lifted here only by a focus
                // gain.
                case SDL_WINDOWEVENT_RESTORED: engine.SetPause(false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: SDL_GL_GetDrawableSize(window_, &width_, &height_); break;
                default: break;
            }
        }
        // Listeners run after the engine has been told. A listener must not add another one from
        // here, because growing the vector would invalidate this loop.
        for (auto& listener : listeners_) listener(e);
    }
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace Platform
