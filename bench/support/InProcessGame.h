#pragma once
#include <memory>

#include "tests/support/ProcessRunner.h"

namespace Platform {
class Engine;
class Window;
}  // namespace Platform

namespace DollBench {

// The game booted in this process on a fresh data directory the way the program boots it (its scenes, the
// outside services' stand-ins, ads that play to their end by themselves), stepped at the headless frame
// time. With a window the frames are drawn into it; without one nothing is drawn.
class InProcessGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit InProcessGame(Platform::Window* window = nullptr);
    ~InProcessGame();
    InProcessGame(const InProcessGame&) = delete;
    InProcessGame& operator=(const InProcessGame&) = delete;

    Platform::Engine& engine() { return *engine_; }
    void Step(int frames = 1);
    // Steps until the current level is built and its load has finished; false after `maxFrames`.
    bool StepUntilLevelLoaded(int maxFrames = 600);

private:
    DollTest::TempDir data_;
    std::unique_ptr<Platform::Engine> engine_;
};

}  // namespace DollBench
