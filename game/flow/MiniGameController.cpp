/*
 * Keeps a mini-game's state in two flags and hides the runners' name tags from Play until a win,
 * touching them only while the roster's hideName is off.
 */
#include "game/flow/MiniGameController.h"

#include "game/flow/GameController.h"
#include "game/runners/CharacterManager.h"

namespace Doll {

void MiniGameController::Play() {
    completed_ = false;
    inPlay_ = true;
    auto* game = GameController::Instance();
    if (game && game->characterManager && !game->characterManager->hideName)
        game->characterManager->SetActiveNameCharacters(false);
}

void MiniGameController::Complete(bool iswin) {
    completed_ = iswin;
    inPlay_ = false;
    // A loss leaves the tags as Play set them.
    if (iswin) ShowNames();
}

void MiniGameController::ShowNames() {
    auto* game = GameController::Instance();
    if (game && game->characterManager && !game->characterManager->hideName)
        game->characterManager->SetActiveNameCharacters(true);
}

}  // namespace Doll
