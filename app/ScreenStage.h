#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/loop/EngineSystem.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class CakeController;
class MarblesController;
class TugController;

// Drives the game to one screen with a run staged for it, for looking at it straight away (--screen): a new
// player's rename screen, the home screen, the in-run header a moment into a run, the win or lose screen at
// the end of one, the cookie game behind a gate half cut, a tug of war a moment into the pull, or the
// first marble on its way to the hole, the lucky roll's board with a die thrown, the skin shop of a player some
// levels in, the lucky spin's wheel opened from home, the hammer of the bonus stage after a win coming down on its
// free hit; the daily reward or the daily challenges of a player a few days in, or the star board once a second
// place has climbed it. On the way past it, the rename screen is confirmed with its defaults. It acts at the end of
// each frame.
class ScreenStage : public Platform::EngineSystem {
public:
    enum class Screen {
        Rename,
        Home,
        Ingame,
        Win,
        Lose,
        Cookie,
        Tug,
        Marbles,
        Settings,
        Roll,
        Skins,
        Spin,
        Hammer,
        Daily,
        Challenge,
        Leaderboard
    };
    // "rename", "home", "ingame", "win", "lose", "cookie", "tug", "marbles", "settings", "roll", "skins", "spin",
    // "hammer", "daily", "challenge" or "leaderboard".
    static std::optional<Screen> Parse(std::string_view name);

    explicit ScreenStage(Screen screen) : screen_(screen) {}

    void EndFrame() override;

    // The frame the staged screen was fully up, once it is.
    std::optional<uint64_t> shownAtFrame() const { return shownAt_; }

private:
    enum class Phase {
        WaitLevel,
        Running,
        Ending,
        Opening,
        Cutting,
        Pulling,
        Throwing,
        Rolling,
        Spinning,
        Smashing,
        Climbing,
        Settling,
        Shown
    };

    // A cookie station in front of the runner, and the runner into its star gate.
    void OpenCookie();
    // One cut a frame until the cookie is half cut: true then.
    bool CutCookie();
    // A tug station ahead of the runner, who runs into it.
    void OpenTug();
    // The teams in place and pulling: true then.
    bool PullTug();
    // The lucky roll's panel up over its board, the first die thrown and read: true then.
    bool RollDie();
    // A marbles station ahead of the runner, who takes its second gate.
    void OpenMarbles();
    // The first marble thrown and in flight: true then.
    bool ThrowMarble();
    // A player eight levels in with some gold and a few skins bought, worn, and the shop opened on them.
    void OpenSkins();
    // The daily reward or challenge panel opened over the home screen, staged.
    void OpenDaily();

    Screen screen_;
    Phase phase_ = Phase::WaitLevel;
    double phaseElapsed_ = 0.0;  // seconds in the phase, each frame counted up to the longest step
    std::optional<uint64_t> shownAt_;
    Platform::ObjRef<CakeController> cookie_;
    Platform::ObjRef<TugController> tug_;
    Platform::ObjRef<MarblesController> marbles_;
    bool rollThrown_ = false;
};

}  // namespace Doll
