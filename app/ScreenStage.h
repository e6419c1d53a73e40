#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/loop/EngineSystem.h"

namespace Doll {

// Drives the game to one screen with a run staged for it, for looking at it straight away (--screen): a new
// player's rename screen, the home screen, the in-run header a moment into a run, or the win or lose screen
// at the end of one. On the way past it, the rename screen is confirmed with its defaults. It acts at the end
// of each frame.
class ScreenStage : public Platform::EngineSystem {
public:
    enum class Screen { Rename, Home, Ingame, Win, Lose };
    // "rename", "home", "ingame", "win" or "lose".
    static std::optional<Screen> Parse(std::string_view name);

    explicit ScreenStage(Screen screen) : screen_(screen) {}

    void EndFrame() override;

    // The frame the staged screen was fully up, once it is.
    std::optional<uint64_t> shownAtFrame() const { return shownAt_; }

private:
    enum class Phase { WaitLevel, Running, Ending, Settling, Shown };

    Screen screen_;
    Phase phase_ = Phase::WaitLevel;
    double phaseElapsed_ = 0.0;  // seconds in the phase, each frame counted up to the longest step
    std::optional<uint64_t> shownAt_;
};

}  // namespace Doll
