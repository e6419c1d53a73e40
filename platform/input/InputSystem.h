#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Input.h"
#include "platform/loop/EngineSystem.h"

union SDL_Event;

namespace Platform {

class ScriptedInput;
class Window;

// A raw input event, in screen pixels (origin bottom-left). The live SDL source and ScriptedInput both speak
// in these.
struct InputEvent {
    enum Kind : uint8_t { FingerDown, FingerMove, FingerUp, FingerCancel, MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, ReleaseAll };
    Kind kind = MouseMove;
    int id = 0;  // finger id or mouse button (0 left, 1 right, 2 middle)
    glm::vec2 position{0.0f};
    int32_t key = 0;
};

// Input as a loop subsystem. Events arrive between frames (from the window's event listener, or from a
// ScriptedInput that replaces the live source); BeginFrame folds them into the frame's snapshot that the Input
// facade reads, then updates the on-screen joysticks. Systems that read input in their own BeginFrame come
// after it; the fixed steps and Update always see the frame's snapshot.
class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Listens to the window's SDL events and takes its drawable size as the screen size.
    void AttachWindow(Window& window);
    // One SDL event of the live source (ignored while scripted input is in use).
    void HandleEvent(const SDL_Event& event);
    // Queues a raw event for the next snapshot (what the sources call).
    void Push(const InputEvent& event);
    void SetScreenSize(int width, int height);
    glm::ivec2 screenSize() const;

    // Replaces the live source with a script (tests, the autoplay bot); the same one until UseLiveInput.
    ScriptedInput& UseScriptedInput();
    void UseLiveInput();
    ScriptedInput* scripted() const { return scripted_.get(); }

    void BeginFrame() override;
    void FixedStep(float fixedDeltaTime) override;

    // The snapshot (the Input facade reads these).
    const std::vector<Touch>& touches() const { return touches_; }
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    bool mouseButton(int b) const { return Valid(b) && pointerHeld_[static_cast<size_t>(b)]; }
    bool mouseButtonDown(int b) const { return Valid(b) && pointerDown_[static_cast<size_t>(b)]; }
    bool mouseButtonUp(int b) const { return Valid(b) && pointerUp_[static_cast<size_t>(b)]; }
    bool mouseButtonDownInFixedStep(int b) const { return Valid(b) && fixedDown_[static_cast<size_t>(b)]; }
    bool mouseButtonUpInFixedStep(int b) const { return Valid(b) && fixedUp_[static_cast<size_t>(b)]; }
    bool key(int32_t k) const { return keysHeld_.contains(k); }
    bool keyDown(int32_t k) const { return keysDown_.contains(k); }
    bool keyUp(int32_t k) const { return keysUp_.contains(k); }
    bool anyKey() const { return !keysHeld_.empty(); }
    bool anyKeyDown() const { return !keysDown_.empty(); }

private:
    struct Finger {
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 previous{0.0f};
        TouchPhase phase = TouchPhase::Began;
        bool beganThisFrame = false;
        bool endNextFrame = false;
        bool cancelNextFrame = false;
    };
    static bool Valid(int b) { return b >= 0 && b < 3; }
    void Apply(const InputEvent& e);
    Finger* FindFinger(int id);
    int FingerIdFor(int64_t sdlFinger, bool allocate);

    std::vector<InputEvent> queue_;
    std::vector<Finger> fingers_;
    std::unordered_map<int64_t, int> sdlFingers_;
    glm::vec2 mouse_{0.0f};
    glm::vec2 mousePrevious_{0.0f};
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{}, mouseUpNextFrame_{};
    std::unordered_set<int32_t> keysHeld_, keysDown_, keysUp_, keysUpNextFrame_;

    std::vector<Touch> touches_;
    glm::vec2 pointerPosition_{0.0f};
    std::array<bool, 3> pointerHeld_{}, pointerDown_{}, pointerUp_{}, fixedDown_{}, fixedUp_{};

    std::unique_ptr<ScriptedInput> scripted_;
    Window* window_ = nullptr;
    std::shared_ptr<bool> alive_;
    glm::ivec2 screen_{540, 960};
};

}  // namespace Platform
