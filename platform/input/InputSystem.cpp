/*
 * Turns live SDL events or scripted ones into one input snapshot per frame and serves it through
 * the static Input calls. Events are only queued as they arrive. BeginFrame clears the last
 * frame's edges, carries out deferred releases, applies the queue, then derives touches and the
 * pointer, latches edges for fixed steps and ticks the joysticks last. FixedStep clears those
 * latches. The Input calls look up the current InputSystem each time and fall back to neutral
 * values when there is none.
 */
#include "platform/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/Joystick.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/Window.h"
#include "platform/util/Log.h"

namespace Platform {

namespace {

// Held outside any InputSystem, so the query works without one and stays set when one is replaced.
std::function<bool(glm::vec2)> g_overUi;

// SDL counts the middle button before the right one, while here right is 1 and middle is 2. Other
// buttons give -1 and are dropped, as the state arrays hold three.
int MouseButtonIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

bool Active(TouchPhase p) { return p == TouchPhase::Began || p == TouchPhase::Moved || p == TouchPhase::Stationary; }

}  // namespace

InputSystem::InputSystem() : alive_(std::make_shared<bool>(true)) {}

// The listener given to the window is not removed; it checks this flag and does nothing once the
// flag is false or gone.
InputSystem::~InputSystem() { *alive_ = false; }

void InputSystem::AttachWindow(Window& window) {
    window_ = &window;
    std::weak_ptr<bool> alive = alive_;
    window.AddEventListener([this, alive](const SDL_Event& e) {
        if (auto a = alive.lock(); a && *a) HandleEvent(e);
    });
    if (window.width() > 0 && window.height() > 0) screen_ = {window.width(), window.height()};
}

// Kept at 1 or more. With a window attached, BeginFrame replaces this with the window's size
// whenever that is positive.
void InputSystem::SetScreenSize(int width, int height) { screen_ = {std::max(1, width), std::max(1, height)}; }

glm::ivec2 InputSystem::screenSize() const { return screen_; }

void InputSystem::Push(const InputEvent& event) { queue_.push_back(event); }

ScriptedInput& InputSystem::UseScriptedInput() {
    if (!scripted_) {
        // Queued before the script exists, so live keys, buttons and fingers let go ahead of any
        // scripted event. Later calls return the same script and release nothing.
        Push({InputEvent::ReleaseAll});
        scripted_ = std::make_unique<ScriptedInput>(*this);
    }
    return *scripted_;
}

void InputSystem::UseLiveInput() {
    if (!scripted_) return;
    // Joysticks are released while the script still exists, and the ReleaseAll goes behind the
    // events it has already queued, so nothing scripted stays held when live input resumes.
    scripted_->ReleaseJoysticks();
    scripted_.reset();
    Push({InputEvent::ReleaseAll});
}

// Maps SDL's finger numbers to small ids. Only a finger going down allocates one; a move or lift
// from an unknown finger gets -1 and is ignored.
int InputSystem::FingerIdFor(int64_t sdlFinger, bool allocate) {
    if (auto it = sdlFingers_.find(sdlFinger); it != sdlFingers_.end()) return it->second;
    if (!allocate) return -1;
    // The lowest id not in use, as phones number fingers.
    int id = 0;
    // The break skips the increment, so id stays on the first free number: with 0 and 2 in use, 0
    // is rejected and 1 is returned.
    for (bool used = true; used; ++id) {
        used = false;
        for (const auto& [k, v] : sdlFingers_)
            if (v == id) used = true;
        if (!used) break;
    }
    sdlFingers_[sdlFinger] = id;
    return id;
}

void InputSystem::HandleEvent(const SDL_Event& e) {
    // Live events are discarded while a script is in charge, so the two never mix.
    if (scripted_) return;
    const float w = static_cast<float>(screen_.x);
    const float h = static_cast<float>(screen_.y);
    // Window coordinates (top-left, in points) to screen pixels (bottom-left).
    auto toScreen = [&](int x, int y, uint32_t windowId) {
        float sx = 1.0f, sy = 1.0f;
        // On a high-density display the drawable is larger than the window: at 400 x 800 points
        // and 800 x 1600 pixels, a click at (50, 100) becomes (100, 1400). Without a window the
        // scale stays 1.
        if (SDL_Window* win = SDL_GetWindowFromID(windowId)) {
            int ww = 0, wh = 0, dw = 0, dh = 0;
            SDL_GetWindowSize(win, &ww, &wh);
            SDL_GL_GetDrawableSize(win, &dw, &dh);
            if (ww > 0 && wh > 0 && dw > 0 && dh > 0) {
                sx = static_cast<float>(dw) / static_cast<float>(ww);
                sy = static_cast<float>(dh) / static_cast<float>(wh);
            }
        }
        return glm::vec2(static_cast<float>(x) * sx, h - static_cast<float>(y) * sy);
    };
    switch (e.type) {
        case SDL_KEYDOWN:
            // Repeats are dropped, or a key still held down after a ReleaseAll would read as a
            // fresh press.
            if (!e.key.repeat) Push({InputEvent::KeyDown, 0, {}, e.key.keysym.sym});
            break;
        case SDL_KEYUP: Push({InputEvent::KeyUp, 0, {}, e.key.keysym.sym}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // SDL's copy of a finger: the finger is reported
            const int b = MouseButtonIndex(e.button.button);
            if (b < 0) break;
            Push({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown : InputEvent::MouseUp, b,
                  toScreen(e.button.x, e.button.y, e.button.windowID), 0});
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Push({InputEvent::MouseMove, 0, toScreen(e.motion.x, e.motion.y, e.motion.windowID), 0});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = e.type == SDL_FINGERDOWN;
            const int id = FingerIdFor(static_cast<int64_t>(e.tfinger.fingerId), down);
            if (id < 0) break;
            // SDL gives fingers as fractions from the top-left, so (0.5, 0.25) on a 540 x 960
            // screen is (270, 720).
            const glm::vec2 p(e.tfinger.x * w, (1.0f - e.tfinger.y) * h);
            // The number is freed at once for the next finger; the event below already carries its
            // own copy.
            if (e.type == SDL_FINGERUP) sdlFingers_.erase(static_cast<int64_t>(e.tfinger.fingerId));
            Push({down ? InputEvent::FingerDown : (e.type == SDL_FINGERUP ? InputEvent::FingerUp : InputEvent::FingerMove),
                  id, p, 0});
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // With the mapping gone, later moves and lifts of these fingers are ignored until
                // they go down again.
                sdlFingers_.clear();
                Push({InputEvent::ReleaseAll});
            }
            break;
        default: break;
    }
}

// Skips fingers that have ended or been cancelled but are still listed for this frame, so a new
// press with the same id gets its own entry.
InputSystem::Finger* InputSystem::FindFinger(int id) {
    for (auto& f : fingers_)
        if (f.id == id && Active(f.phase)) return &f;
    return nullptr;
}

// Changes the held state and this frame's edges for one event. A release in the same frame as its
// press is put off to the next BeginFrame, for fingers, buttons and keys alike, so that the two
// edges do not share a frame.
void InputSystem::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::FingerDown: {
            // A second down for a finger already touching only moves it and gives no new Began.
            if (Finger* f = FindFinger(e.id)) {
                f->position = e.position;
                break;
            }
            Finger f;
            f.id = e.id;
            f.position = f.previous = e.position;
            f.phase = TouchPhase::Began;
            f.beganThisFrame = true;
            fingers_.push_back(f);
            break;
        }
        case InputEvent::FingerMove:
            if (Finger* f = FindFinger(e.id)) f->position = e.position;
            break;
        case InputEvent::FingerUp:
        case InputEvent::FingerCancel:
            if (Finger* f = FindFinger(e.id)) {
                // A position of exactly (0, 0) means none was given, so the finger ends where it
                // last was. MouseUp follows the same rule.
                if (e.kind == InputEvent::FingerUp && e.position != glm::vec2(0.0f)) f->position = e.position;
                const bool cancel = e.kind == InputEvent::FingerCancel;
                if (f->beganThisFrame) {
                    (cancel ? f->cancelNextFrame : f->endNextFrame) = true;  // seen as Began first
                } else {
                    f->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
                }
            }
            break;
        case InputEvent::MouseDown:
            if (!Valid(e.id)) break;
            mouse_ = e.position;
            // Only a button that was up gets a down edge; a repeated press just moves the mouse.
            if (!mouseHeld_[static_cast<size_t>(e.id)]) {
                mouseHeld_[static_cast<size_t>(e.id)] = true;
                mouseDown_[static_cast<size_t>(e.id)] = true;
            }
            break;
        case InputEvent::MouseUp: {
            if (!Valid(e.id)) break;
            const auto b = static_cast<size_t>(e.id);
            if (e.position != glm::vec2(0.0f)) mouse_ = e.position;
            if (!mouseHeld_[b]) break;
            if (mouseDown_[b]) {
                mouseUpNextFrame_[b] = true;
            } else {
                mouseHeld_[b] = false;
                mouseUp_[b] = true;
            }
            break;
        }
        case InputEvent::MouseMove: mouse_ = e.position; break;
        case InputEvent::KeyDown:
            // The insert reports whether the key was new, so a repeated down gives no second edge.
            if (keysHeld_.insert(e.key).second) keysDown_.insert(e.key);
            break;
        case InputEvent::KeyUp:
            if (!keysHeld_.contains(e.key)) break;
            // The key stays held for the rest of this frame, and BeginFrame turns the entry into
            // an up edge.
            if (keysDown_.contains(e.key)) {
                keysUpNextFrame_.insert(e.key);
            } else {
                keysHeld_.erase(e.key);
                keysUp_.insert(e.key);
            }
            break;
        // Whatever was held before this frame gets an up edge, or Canceled for a finger. A press
        // from this same frame has not been seen by any reader yet, so it vanishes without an
        // edge.
        case InputEvent::ReleaseAll:
            for (int32_t k : keysHeld_)
                if (!keysDown_.contains(k)) keysUp_.insert(k);
            keysHeld_.clear();
            keysDown_.clear();
            keysUpNextFrame_.clear();
            for (size_t b = 0; b < 3; ++b) {
                if (mouseHeld_[b] && !mouseDown_[b]) mouseUp_[b] = true;
                mouseHeld_[b] = mouseDown_[b] = mouseUpNextFrame_[b] = false;
            }
            for (auto& f : fingers_)
                if (Active(f.phase)) f.phase = f.beganThisFrame ? f.phase : TouchPhase::Canceled;
            std::erase_if(fingers_, [](const Finger& f) { return f.beganThisFrame; });
            break;
    }
}

void InputSystem::BeginFrame() {
    // Last frame's ends go; last frame's deferred releases happen now.
    std::erase_if(fingers_, [](const Finger& f) { return !Active(f.phase); });
    for (auto& f : fingers_) {
        // Saved before any event is applied, so position minus previous is this frame's whole
        // movement, however many moves arrive.
        f.previous = f.position;
        f.beganThisFrame = false;
        if (f.endNextFrame) f.phase = TouchPhase::Ended;
        if (f.cancelNextFrame) f.phase = TouchPhase::Canceled;
        f.endNextFrame = f.cancelNextFrame = false;
    }
    keysDown_.clear();
    keysUp_.clear();
    for (int32_t k : keysUpNextFrame_) {
        keysHeld_.erase(k);
        keysUp_.insert(k);
    }
    keysUpNextFrame_.clear();
    // Taken before the queue is applied, for the same reason as the fingers' previous position.
    mousePrevious_ = mouse_;
    for (size_t b = 0; b < 3; ++b) {
        mouseDown_[b] = false;
        mouseUp_[b] = false;
        if (mouseUpNextFrame_[b]) {
            mouseHeld_[b] = false;
            mouseUp_[b] = true;
            mouseUpNextFrame_[b] = false;
        }
    }
    if (window_ && window_->width() > 0 && window_->height() > 0) screen_ = {window_->width(), window_->height()};

    // Runs before the queue is taken, so events it pushes count in this frame.
    if (scripted_) scripted_->Advance(Time::unscaledTime());
    // Anything pushed after this point waits for the next frame.
    auto events = std::move(queue_);
    queue_.clear();
    for (const InputEvent& e : events) Apply(e);

    // Decided after all events, so a finger that moves away and back within the frame is
    // Stationary. Began, Ended and Canceled are left as they are.
    for (auto& f : fingers_)
        if (!f.beganThisFrame && Active(f.phase))
            f.phase = f.position != f.previous ? TouchPhase::Moved : TouchPhase::Stationary;

    touches_.clear();
    for (const auto& f : fingers_) touches_.push_back({f.id, f.phase, f.position, f.position - f.previous});
    // The up edge is checked as well because the button is no longer held in the frame it is let
    // go, and that frame must still report Ended.
    if (touches_.empty() && (mouseHeld_[0] || mouseUp_[0])) {
        TouchPhase phase = mouse_ != mousePrevious_ ? TouchPhase::Moved : TouchPhase::Stationary;
        if (mouseDown_[0]) phase = TouchPhase::Began;
        if (mouseUp_[0]) phase = TouchPhase::Ended;
        touches_.push_back({0, phase, mouse_, mouseDown_[0] ? glm::vec2(0.0f) : mouse_ - mousePrevious_});
    }

    // The pointer: mouse buttons, and button 0 also follows the first finger.
    const Finger* primary = fingers_.empty() ? nullptr : &fingers_.front();
    // New fingers are added at the back, so the primary is the earliest one still listed. One that
    // ended this frame still counts, which puts the up edge at the place it was lifted.
    pointerPosition_ = primary ? primary->position : mouse_;
    for (size_t b = 0; b < 3; ++b) {
        pointerHeld_[b] = mouseHeld_[b];
        pointerDown_[b] = mouseDown_[b];
        pointerUp_[b] = mouseUp_[b];
    }
    if (primary) {
        pointerHeld_[0] = pointerHeld_[0] || Active(primary->phase);
        pointerDown_[0] = pointerDown_[0] || primary->phase == TouchPhase::Began;
        // A cancelled finger releases button 0 just as an ended one does.
        pointerUp_[0] = pointerUp_[0] || !Active(primary->phase);
    }
    // Edges add up until a fixed step clears them. At 120 frames and 50 fixed steps a second many
    // frames run no step, and a press seen in one of those would otherwise be gone before
    // FixedUpdate could read it.
    for (size_t b = 0; b < 3; ++b) {
        fixedDown_[b] = fixedDown_[b] || pointerDown_[b];
        fixedUp_[b] = fixedUp_[b] || pointerUp_[b];
    }

    // Loops over a copy, so a Tick that changes the list of joysticks cannot invalidate the
    // iteration. Touches and pointer are complete by now for the joysticks to read.
    for (Joystick* j : std::vector<Joystick*>(Joystick::All())) j->Tick(*this);
}

// When one frame runs three fixed steps, a latched edge shows in the first and is gone for the
// other two.
void InputSystem::FixedStep(float) {
    // Every FixedUpdate of this step has seen the latched edges.
    fixedDown_.fill(false);
    fixedUp_.fill(false);
}

// ---------------------------------------------------------------------------------------------------------
// Facade

namespace {
// One shared empty list, so touches() can return a reference even without an InputSystem.
const std::vector<Touch>& NoTouches() {
    static const std::vector<Touch> none;
    return none;
}

// Opposite keys cancel out as 1 - 1 = 0, while holding both keys for one direction still gives 1.
float KeyAxis(const InputSystem& s, KeyCode plus, KeyCode plusAlt, KeyCode minus, KeyCode minusAlt) {
    const bool p = s.key(static_cast<int32_t>(plus)) || s.key(static_cast<int32_t>(plusAlt));
    const bool m = s.key(static_cast<int32_t>(minus)) || s.key(static_cast<int32_t>(minusAlt));
    return static_cast<float>(p) - static_cast<float>(m);
}
}  // namespace

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& all = touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Error("Input.GetTouch: index " + std::to_string(index) + " out of bounds (" + std::to_string(all.size()) +
                   " touches)");
        return {};
    }
    return all[static_cast<size_t>(index)];
}

// The reference shows the live list, which BeginFrame rebuilds; copy it to keep touches beyond the
// frame.
const std::vector<Touch>& Input::touches() {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s ? s->touches() : NoTouches();
}

glm::vec2 Input::mousePosition() {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s ? s->pointerPosition() : glm::vec2(0.0f);
}

bool Input::GetMouseButton(int b) {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s && s->mouseButton(b);
}
bool Input::GetMouseButtonDown(int b) {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s && s->mouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s && s->mouseButtonUp(b);
}
bool Input::GetMouseButtonDownInFixedStep(int b) {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s && s->mouseButtonDownInFixedStep(b);
}
bool Input::GetMouseButtonUpInFixedStep(int b) {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s && s->mouseButtonUpInFixedStep(b);
}

bool Input::GetKey(KeyCode key) {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s && s->key(static_cast<int32_t>(key));
}
bool Input::GetKeyDown(KeyCode key) {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s && s->keyDown(static_cast<int32_t>(key));
}
bool Input::GetKeyUp(KeyCode key) {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s && s->keyUp(static_cast<int32_t>(key));
}
bool Input::anyKey() {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s && s->anyKey();
}
bool Input::anyKeyDown() {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s && s->anyKeyDown();
}

float Input::GetAxisRaw(std::string_view axis) {
    const bool horizontal = axis == "Horizontal";
    if (!horizontal && axis != "Vertical") {
        // Each unknown name is logged once per run, since an axis is typically read every frame
        // and would flood the log.
        static std::vector<std::string> reported;
        if (std::find(reported.begin(), reported.end(), axis) == reported.end()) {
            reported.emplace_back(axis);
            Log::Error("Input Axis " + std::string(axis) + " is not setup.");
        }
        return 0.0f;
    }
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    if (!s) return 0.0f;
    // Only a joystick that exists and is disabled mutes the keys; with none of that name they work
    // as usual.
    if (const Joystick* j = Joystick::Find("Joystick"); j && !j->isEnabled()) return 0.0f;
    return horizontal ? KeyAxis(*s, KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A)
                      : KeyAxis(*s, KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
}

float Input::GetAxis(std::string_view axis) { return GetAxisRaw(axis); }

void Input::SetPointerOverUiQuery(std::function<bool(glm::vec2)> query) { g_overUi = std::move(query); }

// Without a query nothing counts as UI; the check is needed because calling an empty std::function
// throws.
bool Input::IsPointerOverUi(glm::vec2 p) { return g_overUi && g_overUi(p); }

// Uses the merged pointer, so it tests the first finger while one is down and the mouse otherwise.
bool Input::IsPointerOverUi() { return IsPointerOverUi(mousePosition()); }

glm::ivec2 Input::screenSize() {
    const InputSystem* s = Engine::FindCurrent<InputSystem>();
    return s ? s->screenSize() : glm::ivec2(540, 960);
}

}  // namespace Platform
