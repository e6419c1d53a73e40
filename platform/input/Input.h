#pragma once
#include <SDL_keycode.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace Platform {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

// One finger this frame. Positions are pixels with the origin at the bottom-left of the screen.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
};

// The engine's key names, valued as SDL keycodes (so SDLK_* values work as well).
enum class KeyCode : int32_t {
    None = 0,
    Backspace = SDLK_BACKSPACE, Tab = SDLK_TAB, Return = SDLK_RETURN, Escape = SDLK_ESCAPE, Space = SDLK_SPACE,
    Alpha0 = SDLK_0, Alpha1 = SDLK_1, Alpha2 = SDLK_2, Alpha3 = SDLK_3, Alpha4 = SDLK_4,
    Alpha5 = SDLK_5, Alpha6 = SDLK_6, Alpha7 = SDLK_7, Alpha8 = SDLK_8, Alpha9 = SDLK_9,
    A = SDLK_a, B = SDLK_b, C = SDLK_c, D = SDLK_d, E = SDLK_e, F = SDLK_f, G = SDLK_g, H = SDLK_h, I = SDLK_i,
    J = SDLK_j, K = SDLK_k, L = SDLK_l, M = SDLK_m, N = SDLK_n, O = SDLK_o, P = SDLK_p, Q = SDLK_q, R = SDLK_r,
    S = SDLK_s, T = SDLK_t, U = SDLK_u, V = SDLK_v, W = SDLK_w, X = SDLK_x, Y = SDLK_y, Z = SDLK_z,
    Delete = SDLK_DELETE,
    RightArrow = SDLK_RIGHT, LeftArrow = SDLK_LEFT, DownArrow = SDLK_DOWN, UpArrow = SDLK_UP,
    LeftShift = SDLK_LSHIFT, RightShift = SDLK_RSHIFT, LeftControl = SDLK_LCTRL, RightControl = SDLK_RCTRL,
    LeftAlt = SDLK_LALT, RightAlt = SDLK_RALT,
    F1 = SDLK_F1, F2 = SDLK_F2, F3 = SDLK_F3, F4 = SDLK_F4, F5 = SDLK_F5, F6 = SDLK_F6,
    F7 = SDLK_F7, F8 = SDLK_F8, F9 = SDLK_F9, F10 = SDLK_F10, F11 = SDLK_F11, F12 = SDLK_F12,
};

// The engine's input facade over the current InputSystem: a snapshot taken once per frame, before anything
// else runs, so every component sees the same input all frame (edges such as GetKeyDown are true for the whole
// frame). Without an InputSystem everything reads as released.
//
// Touches: real fingers, or — when no finger is down — the left mouse button as touch 0 (Began on press,
// Ended on release). Mouse button 0 likewise follows the first finger, so pointer code works with either.
// A press and release within one frame are reported over two frames (Began, then Ended), never lost.
class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // an out-of-range index logs an error and answers a default touch
    static const std::vector<Touch>& touches();

    // The pointer: mouse position, or the first finger's while one is down.
    static glm::vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // For FixedUpdate readers: true in the first fixed step after the press (or release), even when the frame
    // that saw it ran no fixed step; false in the steps after.
    static bool GetMouseButtonDownInFixedStep(int button);
    static bool GetMouseButtonUpInFixedStep(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(SDL_Keycode key) { return GetKey(static_cast<KeyCode>(key)); }
    static bool GetKeyDown(SDL_Keycode key) { return GetKeyDown(static_cast<KeyCode>(key)); }
    static bool GetKeyUp(SDL_Keycode key) { return GetKeyUp(static_cast<KeyCode>(key)); }
    static bool anyKey();
    static bool anyKeyDown();

    // "Horizontal" (right/D +1, left/A -1) and "Vertical" (up/W +1, down/S -1). Keyboard axes are raw: exactly
    // -1, 0 or 1, 0 at rest and when both directions are held; and 0 while the joystick named "Joystick" is
    // disabled. GetAxis answers the same as GetAxisRaw. An unknown axis logs an error and reads 0.
    static float GetAxis(std::string_view axis);
    static float GetAxisRaw(std::string_view axis);

    // The UI layer (UiSystem, once one exists) says whether a screen point is over one of its elements (a
    // button, a panel); touches that begin there do not reach the joystick.
    static void SetPointerOverUiQuery(std::function<bool(glm::vec2)> query);
    static bool IsPointerOverUi(glm::vec2 screenPosition);
    static bool IsPointerOverUi();

    // The screen in pixels (the window's drawable size; 540 x 960 without a window).
    static glm::ivec2 screenSize();
};

}  // namespace Platform
