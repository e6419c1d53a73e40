#pragma once
#include <functional>

#include "app/CommandLine.h"

namespace Platform {
class Engine;
}

namespace Doll {

// The whole program: command line, logging, saved state, the engine and its loop, a clean quit.
int RunProgram(int argc, char** argv);

// Everything RunProgram does once the command line is parsed. `install` adds systems to the booted engine
// before the first frame (a soak's own bot); the engine quits as the command line or a system asks.
int RunGame(const CommandLine& cl, const std::function<void(Platform::Engine&)>& install = {});

}  // namespace Doll
