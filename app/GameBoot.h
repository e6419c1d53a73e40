#pragma once
#include <string>

#include "app/CommandLine.h"

namespace Platform {
class Engine;
}

namespace Doll {

// Reads every data asset; false with the message (file and field) when the content is faulty.
bool LoadGameContent(std::string& error);

// Adds the simulation systems in their loop order: input, physics, animation, tweens.
void AddSimulationSystems(Platform::Engine& engine);

// Adds the simulation systems, installs the outside services' stand-ins and the game's scenes on a new engine, and starts scene 0.
void BootGame(Platform::Engine& engine, const CommandLine& commandLine);

}  // namespace Doll
