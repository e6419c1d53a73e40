#pragma once
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "app/Autoplay.h"
#include "app/bot/CookieCutter.h"
#include "app/bot/DollWatch.h"
#include "app/bot/GlassPath.h"
#include "app/bot/HazardMap.h"
#include "app/bot/MarbleThrower.h"
#include "app/bot/ScreenChoice.h"
#include "app/bot/ScreenTapper.h"
#include "app/bot/Steering.h"
#include "app/bot/TouchRelay.h"
#include "app/bot/TugTapper.h"
#include "app/bot/Unstick.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class Level;
class Player;

// The bot's run from one start to the next: waits for the level, presses play on the home screen, races
// (steering, the doll, the bridge, the cookie behind a gate, the tug of war, the marbles), then answers the end screens, and reports the run once the game has
// gone on from it. Each step that waits on the game has its patience, so that no run hangs.
class BotRun {
public:
    BotRun(Platform::Engine& engine, Autoplay::Settings settings);
    ~BotRun();

    // After the input snapshot: the scripted taps go to the UI.
    void BeginFrame() { relay_.Forward(); }
    void EndFrame();

    int runsDone() const { return runsDone_; }
    int directPresses() const { return tapper_.directPresses(); }

private:
    enum class Phase { WaitLevel, Home, Running, Ending, Done };

    void StartRun();
    // The home screen's play, then the camera's fly-over: true once the race is under way.
    bool Started(float now);
    void Race(Player& player);
    // Told by the game of the run's end; the end screen follows `screenDelay` seconds later.
    void OnEnd(bool isWin, int gold, float screenDelay, int rank);
    void AnswerEndScreens(float now);
    // The run's line; false when that was the last run (the engine is asked to quit).
    bool FinishRun();
    // A step the screens did not take: the game is moved on as its buttons would.
    void GoOnDirectly();
    void StopStick();
    int GoldHeld() const;  // the player's gold with what is still flying to the counter

    Platform::Engine& engine_;
    Autoplay::Settings settings_;
    Platform::ScriptedInput* input_ = nullptr;
    TouchRelay relay_;
    ScreenTapper tapper_;
    CookieCutter cutter_;
    TugTapper tugger_;
    MarbleThrower thrower_;
    HazardMap hazards_;
    GlassPath glass_;
    Steering::Pilot pilot_;
    Unstick unstick_;
    std::vector<glm::vec3> npcs_, pickups_;  // this frame's push targets and boosters, kept for their room
    DollWatch doll_;

    Phase phase_ = Phase::WaitLevel;
    int runsDone_ = 0;
    RunReport current_;
    Platform::ObjRef<Level> level_;
    float runStart_ = 0.0f;    // game time the race started
    float phaseSince_ = 0.0f;  // real time the phase began
    float lastFrame_ = 0.0f;   // game time of the last frame
    bool ended_ = false;
    bool revived_ = false;
    bool revivePressed_ = false;
    bool x3Pressed_ = false;
    float videoAt_ = 0.0f;  // real time the x3 or revive video was asked for
    int goldAtEnd_ = 0;
    std::optional<int> goldAtStage_;  // held when the bonus stage opened: its prizes are not the win's
    int baseGold_ = 0;
    float endDelay_ = 0.0f;
    int boardVisitsAtEnd_ = 0;
};

}  // namespace Doll
