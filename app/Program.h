#pragma once
#include <optional>

#include "app/Autoplay.h"
#include "app/CommandLine.h"

namespace Doll {

// The exit code when progress made in the session could not be saved (the reason is on standard error).
inline constexpr int kExitProgressNotSaved = 3;

// The whole program: command line, logging, saved state, the engine and its loop, a clean quit.
int RunProgram(int argc, char** argv);

// Everything RunProgram does once the command line is parsed; the engine quits as the command line or a system
// asks. A `bot` plays in place of the command line's (a soak's own, that hears of each run).
int RunGame(const CommandLine& cl, std::optional<Autoplay::Settings> bot = {});

}  // namespace Doll
