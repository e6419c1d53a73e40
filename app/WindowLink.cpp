/*
 * Turns SDL mouse, touch and keyboard events into UI calls and hands the window's size to the
 * systems that draw and lay out. LinkWindow installs the event listener, attaches the input system
 * and sets the first size; FitToWindow then repeats the size step by itself. Pointer positions and
 * the UI's screen size both come from the window's drawable size, so presses land where things are
 * drawn.
 */
#include "app/WindowLink.h"

#include <SDL.h>

#include "platform/input/InputSystem.h"
#include "platform/loop/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Window.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTextInput.h"

namespace Doll {
namespace {

// SDL gives window points with y down; the UI takes drawable pixels with y up.
glm::vec2 ToScreen(SDL_Window* handle, const Platform::Window& window, float x, float y) {
    // On a 400 by 300 point window with an 800 by 600 pixel drawable, the point (100, 50) becomes
    // (200, 500).
    int w = 1, h = 1;
    SDL_GetWindowSize(handle, &w, &h);
    const float sx = static_cast<float>(window.width()) / static_cast<float>(w);
    const float sy = static_cast<float>(window.height()) / static_cast<float>(h);
    return {x * sx, window.height() - y * sy};
}

void ForwardEvents(Platform::Window& window, Platform::UiSystem& ui) {
    // The listener holds both by reference, so they must outlive its last event.
    window.AddEventListener([&window, &ui](const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Touches arrive as fingers too; their synthesized mouse copies are skipped.
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                const glm::vec2 p = ToScreen(window.handle(), window, static_cast<float>(e.button.x),
                                             static_cast<float>(e.button.y));
                if (e.type == SDL_MOUSEBUTTONDOWN)
                    ui.PointerDown(0, p);
                else
                    ui.PointerUp(0, p);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: {
                // SDL gives finger positions as fractions of the window, so they scale straight to
                // pixels without ToScreen.
                const glm::vec2 p{e.tfinger.x * window.width(), (1.0f - e.tfinger.y) * window.height()};
                // Pointer 0 is the mouse; finger 0 becomes pointer 1.
                const int id = static_cast<int>(e.tfinger.fingerId) + 1;
                if (e.type == SDL_FINGERDOWN)
                    ui.PointerDown(id, p);
                else
                    ui.PointerUp(id, p);
                break;
            }
            case SDL_TEXTINPUT: ui.TextEntered(e.text.text); break;
            case SDL_KEYDOWN:
                // These keys yield no SDL_TEXTINPUT, so they are taken from the key event; a held
                // key repeats.
                if (e.key.keysym.sym == SDLK_BACKSPACE) ui.Backspace();
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) ui.Submit();
                break;
            default: break;
        }
    });
    Platform::UiTextInput::SetTextEntryHandler([](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
}

}  // namespace

void LinkWindow(Platform::Engine& engine, Platform::Window& window) {
    ForwardEvents(window, engine.System<Platform::UiSystem>());
    engine.System<Platform::InputSystem>().AttachWindow(window);
    FitToWindow(engine, window);
}

void FitToWindow(Platform::Engine& engine, const Platform::Window& window) {
    engine.System<Platform::RenderSystem>().SetViewportSize(window.width(), window.height());
    engine.System<Platform::UiSystem>().SetScreenSize(window.width(), window.height());
}

}  // namespace Doll
