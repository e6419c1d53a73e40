#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/bot/BotSkill.h"
#include "platform/loop/EngineSystem.h"

namespace Platform {
class Engine;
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

class BotRun;

// The autoplay bot. It plays as a player does, through the scripted input only: it taps the home screen's
// play button, steers with the joystick (stopping for the doll, round saws, fences, tables and edges, over the
// glass bridge, into NPCs to push them), cuts the cookie behind a gate with one finger on the touch screen, and
// on the end screen taps x3 and continue after a win, revive (once per run) or retry after a loss. After each
// run it hands a RunReport to `report` (by default one line on stdout), until `runs` runs are done; then it
// asks the engine to quit. A run that is lost and revived goes on as the same run. It acts at the end of each
// frame; what it sets is read in the next frame, as a finger's would be.
class Autoplay : public Platform::EngineSystem {
public:
    struct Settings {
        std::optional<int> runs;               // stop after this many; none: play on
        float runTimeout = 120.0f;             // game seconds before a run that does not end counts as lost
        std::function<void(const RunReport&)> report;  // default: one line on stdout
        uint32_t reactionSeed = 1;             // the draw of the bot's reaction times
        BotSkill skill = BotSkill::Expert();
    };

    // Uses the engine's input system's scripted input.
    Autoplay(Platform::Engine& engine, Settings settings);
    ~Autoplay() override;

    void BeginFrame() override;
    void EndFrame() override;

    int runsDone() const;
    // Screen buttons the bot had to press directly because a tap did not take (0 when every tap reached).
    int directPresses() const;

    // The lane steering alone, for a runner at `position` on a course without hazards: forward, away from an
    // edge ahead, round a table ahead, and gently back to the middle of the track. Answers the joystick value.
    static glm::vec2 Steer(const glm::vec3& position);

private:
    std::unique_ptr<BotRun> run_;
};

}  // namespace Doll
