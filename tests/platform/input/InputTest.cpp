/*
 * Feeds scripted or raw SDL events into the input system, runs frames, and checks what the static
 * Input queries and the on-screen Joystick report. The usual rhythm is script call, Frame(),
 * expectation: key, pointer and touch events become visible to the queries in the frame that
 * follows them. A few calls, such as disabling the joystick, are instead checked without a frame
 * in between, because they must take effect at once. Positions are pixels with the origin at the
 * bottom left. The last test also covers readers in the fixed step, which does not run in every
 * frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/input/Joystick.h"
#include "platform/input/ScriptedInput.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;

namespace {


class InputTest : public DollTest::EngineFixture {
protected:
    // Adding the system comes first, since the scripted source is obtained from it. The
    // pointer-over-UI query is set through a static call, so it is cleared here and again in the
    // destructor; otherwise the rule one test installs could decide about touches in the next.
    InputTest() : input_(engine().AddSystem<InputSystem>()), script_(input_.UseScriptedInput()) {
        Input::SetPointerOverUiQuery(nullptr);
    }
    ~InputTest() override { Input::SetPointerOverUiQuery(nullptr); }
    // With a radius of 100 px and a dead zone of 0.1, drags shorter than 10 px read as zero and a
    // drag of 50 px reads 0.5. The touch positions in the joystick tests are chosen around these
    // numbers.
    Joystick* MakeJoystick() {
        auto* j = GameObject::Create("Joystick")->AddComponent<Joystick>();
        j->SetDeadZone(0.1f);
        j->SetReferenceRadius(200.0f);  // 100 px on the 960-high test screen
        return j;
    }
    void Frame() { Step(1, kFrame); }

    // Must stay declared before script_: members are initialised in declaration order, and script_
    // is built from this reference.
    InputSystem& input_;
    ScriptedInput& script_;
};

TEST_F(InputTest, KeyboardAxesAreRawAndExactlyZeroAtRest) {
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    script_.KeyDown(KeyCode::D);
    script_.KeyDown(KeyCode::UpArrow);
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::D));
    EXPECT_TRUE(Input::GetKey(SDLK_d));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));  // an edge lasts one frame
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    // D is still held here, so right (+1) and left (-1) add up to 0. Once D is released below, the
    // left arrow alone gives -1.
    script_.KeyDown(KeyCode::LeftArrow);  // both ways at once cancel out
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    script_.KeyUp(KeyCode::D);
    script_.KeyUp(KeyCode::UpArrow);
    script_.KeyDown(KeyCode::S);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), -1.0f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    script_.KeyUp(KeyCode::LeftArrow);
    script_.KeyUp(KeyCode::S);
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);  // exactly 0 again: no smoothing
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_FALSE(Input::anyKey());
    // Pressed and released within one frame: down in this frame, up in the next.
    script_.KeyDown(KeyCode::Space);
    // Press and release arrive before the same frame. The release is reported a frame later, so a
    // tap shorter than a frame still shows both edges.
    script_.KeyUp(KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // An unknown axis name reads 0, and asking twice logs the message once, so a query made in
    // every frame does not flood the log.
    LogCapture log;
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
    EXPECT_EQ(log.Count("Input Axis Jump is not setup"), 1);
}

TEST_F(InputTest, KeyboardAxesReadZeroWhileTheJoystickIsDisabled) {
    Joystick* j = MakeJoystick();
    script_.KeyDown(KeyCode::A);
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    // No frame runs between the switch and the query. The keyboard value is masked while the
    // joystick is off and not lost: A is still held, so -1 returns as soon as it is enabled.
    j->Disable();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    j->Enable();
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
}

TEST_F(InputTest, TouchPhasesAndTheMouseAsTouchZero) {
    script_.MouseDown({100, 200});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A frame without a new event turns Began into Stationary; the touch stays listed for as long
    // as the button is down.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    script_.MouseMove({110, 230});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the move since the previous frame: (110 - 100, 230 - 200) = (10, 30).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(10, 30));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(110, 230));
    script_.MouseUp();
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch stays in the list for the one frame that reports Ended, then disappears.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // A real finger takes over touch 0, and mouse button 0 follows it.
    script_.TouchDown(0, {50, 60});
    script_.TouchDown(1, {300, 400});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(50, 60));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    script_.TouchUp(0);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended finger still occupies index 0 in this frame, so the remaining finger is found at
    // index 1.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    LogCapture log;
    // An index past the end yields a touch with finger id 0 and a log message.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    EXPECT_TRUE(log.Contains("out of bounds"));
}

TEST_F(InputTest, LiveSdlEventsBecomeBottomLeftPixels) {
    input_.UseLiveInput();
    // The height is needed to turn SDL's top-left origin around: y = 100 from the top becomes 960
    // - 100 = 860 from the bottom.
    input_.SetScreenSize(540, 960);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 100;
    input_.HandleEvent(e);
    SDL_Event touchCopy = e;  // SDL's mouse copy of a finger is ignored
    touchCopy.button.which = SDL_TOUCH_MOUSEID;
    input_.HandleEvent(touchCopy);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    input_.HandleEvent(key);
    Frame();
    EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 860));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::GetAxis("Vertical"), 1.0f);
    key.key.repeat = 1;  // auto-repeat is not a new press
    input_.HandleEvent(key);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's own finger id does not show through: 77 is reported as finger 0. The left button is
    // still down at this point, yet one touch is counted, so the finger replaces the mouse's
    // touch.
    finger.tfinger.fingerId = 77;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    input_.HandleEvent(finger);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // SDL gives finger positions as fractions of the window from its top left: 0.5 * 540 = 270 and
    // (1 - 0.25) * 960 = 720.
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(270, 720));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Losing the focus lets go of held keys and cancels touches, although no key-up or finger-up
    // event was sent.
    input_.HandleEvent(focus);
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, TheJoystickFloatsWithADeadZoneAndCanBeDisabled) {
    Joystick* j = MakeJoystick();
    EXPECT_EQ(Joystick::Find("Joystick"), j);
    EXPECT_EQ(Joystick::Find("Nope"), nullptr);
    EXPECT_FLOAT_EQ(j->radius(), 100.0f);
    script_.TouchDown(0, {200, 300});
    Frame();
    EXPECT_TRUE(j->held());
    // The point first touched becomes the centre of the stick, so a touch without a drag reads
    // zero.
    EXPECT_EQ(j->Horizontal(), 0.0f);
    EXPECT_TRUE(j->visual().visible);
    EXPECT_EQ(j->visual().centre, glm::vec2(200, 300));
    script_.TouchMove(0, {205, 303});  // inside the dead zone (0.058 < 0.1)
    Frame();
    EXPECT_EQ(j->Horizontal(), 0.0f);
    EXPECT_EQ(j->Vertical(), 0.0f);
    script_.TouchMove(0, {250, 300});
    Frame();
    // 50 px of 100 gives 0.5. The dead zone is a threshold and is not subtracted from the value;
    // rescaling would give (0.5 - 0.1) / 0.9 = 0.44.
    EXPECT_NEAR(j->Horizontal(), 0.5f, 1e-5f);
    EXPECT_EQ(j->Vertical(), 0.0f);
    EXPECT_EQ(j->visual().knobOffset, glm::vec2(50, 0));
    script_.TouchMove(0, {200, 0});  // far below: clamped to length 1
    Frame();
    // The finger is 300 px below the centre, three times the radius, and the value stops at -1.
    EXPECT_NEAR(j->Vertical(), -1.0f, 1e-5f);
    EXPECT_NEAR(j->Horizontal(), 0.0f, 1e-5f);
    script_.TouchUp(0);
    Frame();
    EXPECT_FALSE(j->held());
    EXPECT_EQ(j->Vertical(), 0.0f);
    EXPECT_FALSE(j->visual().visible);
    // Disabled: not held, zero, touches ignored; enabled again it waits for a new touch.
    script_.TouchDown(0, {100, 100});
    Frame();
    script_.TouchMove(0, {200, 100});
    Frame();
    EXPECT_EQ(j->Horizontal(), 1.0f);
    j->Disable();
    EXPECT_FALSE(j->held());
    EXPECT_EQ(j->Horizontal(), 0.0f);
    Frame();
    j->Enable();
    Frame();
    EXPECT_FALSE(j->held());  // the finger that was down does not come back
    script_.TouchUp(0);
    script_.TouchDown(1, {400, 100});
    Frame();
    EXPECT_TRUE(j->held());
    // The keyboard shows its direction on the stick graphic only.
    script_.TouchUp(1);
    Frame();
    // Takes effect without a frame and moves the knob by a full radius, 100 px, while Horizontal()
    // stays 0.
    j->MoveStick({1, 0});
    EXPECT_TRUE(j->visual().visible);
    EXPECT_EQ(j->visual().knobOffset, glm::vec2(100, 0));
    EXPECT_EQ(j->Horizontal(), 0.0f);
    j->MoveStick({0, 0});
    EXPECT_FALSE(j->visual().visible);
}

TEST_F(InputTest, ATouchOverTheUiDoesNotReachTheJoystick) {
    Joystick* j = MakeJoystick();
    // Bottom-left pixels: y = 900 counts as UI, y = 500 does not. The decision is made where a
    // touch begins and holds until that finger lifts.
    Input::SetPointerOverUiQuery([](glm::vec2 p) { return p.y > 800.0f; });  // a top bar of buttons
    EXPECT_TRUE(Input::IsPointerOverUi({10, 900}));
    script_.TouchDown(0, {100, 900});
    Frame();
    EXPECT_FALSE(j->held());
    script_.TouchMove(0, {100, 500});  // sliding off the button later does not grab it either
    Frame();
    EXPECT_FALSE(j->held());
    // Finger 0 is still down but was refused, so it does not keep a second finger from taking the
    // stick.
    script_.TouchDown(1, {100, 300});
    Frame();
    EXPECT_TRUE(j->held());
    // Only part of the screen may be active.
    script_.TouchUp(1);
    Frame();
    // The area is given in fractions of the screen: the lowest quarter of 960 px ends at y = 240,
    // so a touch at y = 500 lies outside.
    j->SetActiveArea({0.0f, 0.0f, 1.0f, 0.25f});
    script_.TouchDown(2, {100, 500});
    Frame();
    EXPECT_FALSE(j->held());
}

TEST_F(InputTest, ScriptedTimelinesOfSwipesTapsKeysAndJoystickValues) {
    Joystick* j = MakeJoystick();
    std::vector<TouchPhase> phases;
    std::vector<glm::vec2> positions;
    // Entries are laid out on one clock: swipe 0.1 to 0.6 s, tap and Space at 1.0 s, joystick 2.0
    // to 2.5 s, callback at 2.9 s. The loop below has to run past the last of them.
    script_.Swipe({100, 100}, {100, 400}, 0.5f, /*at=*/0.1f, /*finger=*/3);
    script_.Tap({500, 900}, 1.0f);
    script_.PressKey(KeyCode::Space, 1.0f, 0.25f);
    script_.HoldJoystick({0.3f, 0.8f}, 2.0f, 0.5f);
    bool called = false;
    script_.At(2.9f, [&](ScriptedInput& s) {
        called = true;
        s.SetJoystick({-1, 0});
    });
    EXPECT_FALSE(script_.idle());
    bool tapped = false, spaceDown = false, spaceUp = false;
    float spaceHeld = 0.0f;
    // Each flag starts at the value that would fail, so the loop must really pass through both
    // time windows. The windows lie inside the hold and after its end by a margin, which keeps
    // frame rounding out of the result.
    bool joyDuring = false, joyAfter = true;
    for (int i = 0; i < 200; ++i) {
        Frame();
        const float t = Time::unscaledTime();
        for (const Touch& touch : Input::touches())
            if (touch.fingerId == 3) {
                phases.push_back(touch.phase);
                positions.push_back(touch.position);
            }
        if (Input::GetMouseButtonDown(0) && Input::mousePosition() == glm::vec2(500, 900)) tapped = true;
        spaceDown |= Input::GetKeyDown(KeyCode::Space);
        spaceUp |= Input::GetKeyUp(KeyCode::Space);
        if (Input::GetKey(KeyCode::Space)) spaceHeld += kFrame;
        if (t > 2.1f && t < 2.4f) joyDuring = j->held() && std::abs(j->Vertical() - 0.8f) < 1e-5f;
        if (t > 2.6f && t < 2.85f) joyAfter = j->held();
    }
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(positions.front(), glm::vec2(100, 100));
    EXPECT_EQ(phases[1], TouchPhase::Moved);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    EXPECT_EQ(positions.back(), glm::vec2(100, 400));
    EXPECT_NEAR(static_cast<float>(phases.size()) * kFrame, 0.5f, 2.5f * kFrame);
    // Equal neighbours are allowed, so a frame without movement passes; a step back down does not.
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end(),
                               [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; }));
    EXPECT_TRUE(tapped);
    EXPECT_TRUE(spaceDown);
    EXPECT_TRUE(spaceUp);
    EXPECT_NEAR(spaceHeld, 0.25f, 1.5f * kFrame);
    EXPECT_TRUE(joyDuring);
    EXPECT_FALSE(joyAfter);
    EXPECT_TRUE(called);
    EXPECT_TRUE(script_.idle());
    // "Set now" holds until released.
    EXPECT_TRUE(j->held());
    EXPECT_EQ(j->Horizontal(), -1.0f);
    j->Disable();
    EXPECT_EQ(j->Horizontal(), 0.0f);
    j->Enable();
    Frame();
    // Unlike a finger, a value set by script survives a disable and enable: it comes back after
    // one frame and lasts until ReleaseJoystick.
    EXPECT_EQ(j->Horizontal(), -1.0f);
    script_.ReleaseJoystick();
    Frame();
    EXPECT_FALSE(j->held());
}

// Counts pointer edges seen in FixedUpdate.
struct FixedReader : Component {
    int downs = 0, ups = 0;
    void FixedUpdate() override {
        // The result is added as a number, so a fixed step that sees the edge counts one. An edge
        // repeated over two steps, or lost in a frame without a step, would show in the totals.
        downs += Input::GetMouseButtonDownInFixedStep(0);
        ups += Input::GetMouseButtonUpInFixedStep(0);
    }
};

TEST_F(InputTest, FixedStepReadersSeeEachPointerEdgeExactlyOnce) {
    auto* reader = GameObject::Create("reader")->AddComponent<FixedReader>();
    Step(1, 0.01f);
    // Frames of 0.01 s: a fixed step (0.02 s) only every other frame.
    for (int press = 0; press < 6; ++press) {
        script_.MouseDown({10, 10});
        Step(1, 0.01f);
        // Varying the frames between events (0 to 2 extra while held, 1 or 2 after release) shifts
        // the edges against the fixed step, so some fall in frames that run no step.
        Step(press % 3, 0.01f);
        script_.MouseUp();
        Step(1 + press % 2, 0.01f);
    }
    // Four frames of 0.01 s contain two fixed steps, enough for a last pending release to be
    // delivered.
    Step(4, 0.01f);
    EXPECT_EQ(reader->downs, 6);
    EXPECT_EQ(reader->ups, 6);
}

}  // namespace
