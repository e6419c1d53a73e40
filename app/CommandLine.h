#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Doll {

struct CommandLine {
    bool headless = false;
    bool offscreen = false;  // a real GL context with no display server
    std::optional<uint64_t> frames;  // stop after this many frames
    std::optional<std::string> dataDir;
    std::optional<uint32_t> seed;
    std::optional<std::string> logLevel;      // pinned for the whole run when given
    std::optional<std::string> remoteConfig;  // remote values file instead of the data directory's
    bool demo = false;                      // the presentation demo scene instead of the game
    std::optional<std::string> screenshot;  // save a PNG of frame atFrame, then quit
    uint64_t atFrame = 3;
    bool autoplay = false;       // a bot plays through the joystick
    std::optional<int> levels;   // with autoplay: this many runs, one report line each, then quit
    std::string skill = "expert";       // with autoplay: how well the bot plays (expert or novice)
    std::optional<int> level;           // the session starts at this level; the saved level is kept
    std::optional<int> preview;         // the designed level shown from above instead of the game
    std::optional<std::string> screen;  // the game opened at one screen (--screen), a run staged for it
    bool stats = false;  // per-phase frame timing: drawn over the game, summarised at quit without a display
};

// Parses argv. Answers an exit code when the program should stop now (0 after --help, 2 on bad input,
// with the message printed), nullopt to go on.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& out);

}  // namespace Doll
