/*
 * Gives hazards null-tolerant access to the managers' state.
 */
#include "game/hazards/HazardContext.h"

#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"

namespace Doll {

const Pool& GamePool() {
    if (GameManager* gm = GameManager::Instance()) return gm->pool;
    // Built once on first use and kept for the program's life, so the returned reference stays
    // valid.
    static const Pool standalone;
    return standalone;
}

GameController* Game() { return GameController::Instance(); }

Level* CurrentLevel() {
    GameController* game = GameController::Instance();
    return game ? game->currentLevel.Get() : nullptr;
}

}  // namespace Doll
