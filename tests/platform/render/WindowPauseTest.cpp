/*
 * Pushes SDL window events into the queue and checks that a real window passes them on to the
 * engine as pauses and focus changes. Each event is pushed and polled in one helper call, and a
 * listener component appends what it hears to a shared list, so the final comparison covers the
 * order as well as the state.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/render/Window.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "tests/support/OffscreenGl.h"

namespace {

std::vector<std::string> g_heard;

struct Listener : Platform::Component {
    void OnApplicationPause(bool paused) override { g_heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focus) override { g_heard.push_back(focus ? "focus" : "unfocus"); }
};

// The engine has reacted by the time this returns. A failed push ends just this helper, not the
// calling test.
void Send(Platform::Window& window, Platform::Engine& engine, SDL_WindowEventID event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(event);
    e.window.windowID = SDL_GetWindowID(window.handle());
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    window.PollEvents(engine);
}

// The window's events as a phone's system would pause an app: minimised or out of focus the game is paused,
// and it goes on once restored and focused again.
TEST(WindowPause, MinimisedOrUnfocusedPausesAndRestoredAndFocusedResumes) {
    DOLLTEST_REQUIRE_OFFSCREEN_GL(window);
    Platform::Engine engine;
    Platform::GameObject::Create("listener")->AddComponent<Listener>();
    engine.RunFrame(1.0f / 60.0f);
    g_heard.clear();

    Send(*window, engine, SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(engine.paused());
    Send(*window, engine, SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(engine.paused());

    Send(*window, engine, SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(engine.paused());
    EXPECT_FALSE(engine.focused());
    // This minimise and restore add nothing to the list, because the lost focus already holds the
    // pause and outlives the restore.
    Send(*window, engine, SDL_WINDOWEVENT_MINIMIZED);
    Send(*window, engine, SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(engine.paused()) << "restored, but not focused yet";
    Send(*window, engine, SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(g_heard, (std::vector<std::string>{"pause", "resume", "unfocus", "pause", "focus", "resume"}));
}

}  // namespace
