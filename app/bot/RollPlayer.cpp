/*
 * Works out the next button press for the lucky roll and tells when the board is playing a move.
 * Press reads the screens afresh on each call and keeps nothing between calls: an open panel is
 * served first, and the home screen's button counts only while the panel is hidden. Busy reads the
 * panel and the board's isMoved flag, to explain the stretches in which Press has nothing to
 * answer.
 */
#include "app/bot/RollPlayer.h"

#include <string>

#include "app/bot/ScreenTapper.h"
#include "game/flow/GameController.h"
#include "meta/luckyroll/LuckyRollController.h"
#include "platform/scene/GameObject.h"
#include "ui/UIMainManager.h"
#include "ui/home/HomeFeatures.h"

namespace Doll::RollPlayer {
namespace {

using What = ScreenPress::What;

const LuckyRollController* Board() {
    const GameController* game = GameController::Instance();
    return game ? game->luckyRollController.Get() : nullptr;
}

}  // namespace

bool Busy() {
    const UIMainManager* ui = UIMainManager::Instance();
    const LuckyRollController* board = Board();
    return ui && ui->luckyRollPanel && ui->luckyRollPanel->IsVisible() && board && !board->isMoved;
}

std::optional<ScreenPress> Press(bool fromHome) {
    UIMainManager* ui = UIMainManager::Instance();
    if (!ui || !ui->luckyRollPanel) return std::nullopt;
    LuckyRollCanvas* panel = ui->luckyRollPanel;
    if (panel->IsVisible()) {
        // The lowest pressable die wins: with Dice1 not pressable and Dice2 pressable, the press
        // is for Dice2 and its callback passes 2.
        for (int die = 1; die <= 3; ++die)
            if (Platform::GameObject* button = ScreenTapper::Button(panel->transform(), "Dice" + std::to_string(die)))
                return ScreenPress{What::Roll, button, [panel, die] { panel->BtnDiceClick(die); }};
        // No die to throw: once the last move is over, back home.
        if (!HomeFeatures::LuckyRollFree())
            if (Platform::GameObject* close = ScreenTapper::Button(panel->transform(), "Close"))
                return ScreenPress{What::Close, close, [panel] { panel->BtnCloseClick(); }};
        return std::nullopt;
    }
    // The argument matters only from here on, so a panel already open is played to its end even
    // when fromHome is false.
    HomeCanvas* home = ui->homeCanvas;
    if (!fromHome || !home || !home->IsVisible() || !HomeFeatures::LuckyRollFree()) return std::nullopt;
    if (Platform::GameObject* roll = ScreenTapper::Button(home->transform(), "BtnLuckyRoll"))
        return ScreenPress{What::Roll, roll, [home] { home->LuckyRollOnClick(); }};
    return std::nullopt;
}

}  // namespace Doll::RollPlayer
