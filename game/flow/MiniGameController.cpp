#include "game/flow/MiniGameController.h"

#include "game/flow/GameController.h"
#include "game/runners/CharactorManager.h"

namespace Doll {

void MiniGameController::Play() {
    completed_ = false;
    auto* game = GameController::Instance();
    if (game && game->charactorManager && !game->charactorManager->hideName)
        game->charactorManager->SetActiveNameCharactors(false);
}

void MiniGameController::Complete(bool iswin) {
    completed_ = true;
    auto* game = GameController::Instance();
    if (iswin && game && game->charactorManager && !game->charactorManager->hideName)
        game->charactorManager->SetActiveNameCharactors(true);
}

}  // namespace Doll
