#pragma once
#include <string>

namespace Platform {
class Engine;
}

namespace Doll {

// Reads every data asset; false with the message (file and field) when the content is faulty.
bool LoadGameContent(std::string& error);

// Registers the game's scenes on an engine that has its systems, and starts scene 0.
void BootGame(Platform::Engine& engine);

}  // namespace Doll
