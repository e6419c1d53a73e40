#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/loop/EngineSystem.h"

namespace Platform {
class Engine;
class ScriptedInput;
}  // namespace Platform

namespace Doll {

// What one run came to, as the autoplay line reports it.
struct RunReport {
    int level = 0;  // 0-based
    bool win = false;
    int rank = 0;
    int gold = 0;
    std::string cause = "None";  // the CauseOfDead name of a loss, None for a win
    float seconds = 0.0f;        // game time from the start of the run to its end

    // {"level":L,"win":true|false,"rank":R,"gold":G,"cause":"...","seconds":S}
    std::string ToJson() const;
};

// The autoplay bot, first form: it presses play on the home screen and holds the joystick forward through the
// scripted input, steering away from the track's edges and round tables; after each run it prints one line
// (RunReport) and goes on to the next level after a win or retries after a loss, until `runs` runs are done
// (then it asks the engine to quit). It acts at the end of each frame; the joystick value it sets is read in
// the next frame, as a finger's would be.
class Autoplay : public Platform::EngineSystem {
public:
    struct Settings {
        std::optional<int> runs;               // stop after this many; none: play on
        float runTimeout = 120.0f;             // game seconds before a run that does not end counts as lost
        std::function<void(const RunReport&)> report;  // default: one line on stdout
    };

    // Uses the engine's input system's scripted input.
    Autoplay(Platform::Engine& engine, Settings settings);
    ~Autoplay() override;

    void EndFrame() override;

    int runsDone() const { return runsDone_; }

    // The steering for a runner at `position`: forward, away from an edge ahead, round a table ahead, and
    // gently back to the middle of the track. Answers the joystick value.
    static glm::vec2 Steer(const glm::vec3& position);

private:
    enum class Phase { WaitLevel, Starting, Running, Ending, Done };

    void StartRun();
    // True once the run is under way (after the camera review, if any).
    bool RunStarted();
    static constexpr float kStartPatience = 1.0f;  // real seconds; the camera review is waited for by its state
    void FinishRun();

    Platform::Engine& engine_;
    Settings settings_;
    Platform::ScriptedInput* input_ = nullptr;
    Phase phase_ = Phase::WaitLevel;
    int runsDone_ = 0;
    RunReport current_;
    float runStart_ = 0.0f;
    float tappedAt_ = 0.0f;       // unscaled time play was pressed
    float endedAt_ = 0.0f;        // unscaled time the end was seen
    float endDelay_ = 0.0f;       // the end screen's delay
    bool ended_ = false;
};

// Adds the bot to the engine when the command line asks for it.
void InstallAutoplay(Platform::Engine& engine, std::optional<int> runs);

}  // namespace Doll
