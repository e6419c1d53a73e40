#include <gtest/gtest.h>

#include "app/EngineSystems.h"
#include "app/WindowLink.h"
#include "platform/loop/Engine.h"
#include "platform/ui/UiSystem.h"
#include "platform/util/Log.h"
#include "tests/support/OffscreenGl.h"

namespace {

// A system that needs another added before it says so as it is made or at its first frame.
TEST(EngineSystems, NoneNeedsOneAddedAfterIt) {
    Platform::LogCapture log;
    Platform::Engine engine;
    Doll::SystemsSetup setup;
    setup.bot.emplace();
    setup.screen = Doll::ScreenStage::Screen::Home;
    Doll::AddEngineSystems(engine, std::move(setup));
    engine.RunFrame(1.0f / 60.0f);
    for (const auto& [level, message] : log.Messages()) EXPECT_NE(level, Platform::LogLevel::Error) << message;
}

TEST(EngineSystems, TheWindowFindsEverySystemItFeeds) {
    DOLLTEST_REQUIRE_OFFSCREEN_GL(window);
    Platform::Engine engine;
    Doll::AddEngineSystems(engine, {});
    Doll::LinkWindow(engine, *window);
    EXPECT_EQ(engine.System<Platform::UiSystem>().screenSize(), glm::vec2(window->width(), window->height()));
}

}  // namespace
