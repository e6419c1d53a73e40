#pragma once

namespace Platform {
class World;
}

namespace Doll {

// Registers the game's scenes by build index: 0 start-up, 1 the game.
void RegisterScenes(Platform::World& world);

}  // namespace Doll
