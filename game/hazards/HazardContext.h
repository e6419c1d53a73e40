#pragma once

namespace Doll {

class GameController;
class Level;
struct Pool;

// What the hazards read of the game's managers. Outside the game scenes (a bare engine in a test) the pool
// is a default one with the same templates, and there is no controller or level.
const Pool& GamePool();
GameController* Game();
Level* CurrentLevel();

}  // namespace Doll
