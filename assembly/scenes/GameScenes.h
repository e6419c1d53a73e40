#pragma once

namespace Platform {
class World;
}

namespace Tamsort {
struct ServiceSettings;
}

namespace Doll {

// Registers the game's scenes by build index (start-up 0, game 1) and the templates they build from.
void RegisterGameScenes(Platform::World& world, const Tamsort::ServiceSettings& services);

}  // namespace Doll
