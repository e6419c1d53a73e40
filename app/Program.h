#pragma once

namespace Doll {

// The whole program: command line, logging, saved state, the engine and its loop, a clean quit.
int RunProgram(int argc, char** argv);

}  // namespace Doll
