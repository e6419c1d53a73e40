#include "app/ScreenStage.h"

#include <algorithm>

#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/runners/Player.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/ui/UiPanel.h"
#include "ui/UIMainManager.h"

namespace Doll {
namespace {

// Seconds each staged moment lasts: runners under way, and the end screen's own animations played. They are
// counted as the game counts them, a slow frame adding at most the engine's longest step, so that a loaded
// machine (a sanitized build on two cores) still sees the animations to their end.
constexpr double kRunSeconds = 1.5;
constexpr double kSettleSeconds = 1.6;
// What the staged run brings to its end screen.
constexpr int kStagedGold = 60;
constexpr int kStagedKills = 3;

bool FullyShown(const BaseUI* screen) {
    const Platform::UiPanel* panel = screen ? screen->UiElement() : nullptr;
    return panel && panel->state() == Platform::UiPanelState::Shown;
}

}  // namespace

std::optional<ScreenStage::Screen> ScreenStage::Parse(std::string_view name) {
    if (name == "rename") return Screen::Rename;
    if (name == "home") return Screen::Home;
    if (name == "ingame") return Screen::Ingame;
    if (name == "win") return Screen::Win;
    if (name == "lose") return Screen::Lose;
    return std::nullopt;
}

void ScreenStage::EndFrame() {
    GameController* game = GameController::Instance();
    UIMainManager* ui = UIMainManager::Instance();
    if (!game || !ui || phase_ == Phase::Shown) return;
    const Platform::TimeState& clock = Platform::Engine::Current().time();
    phaseElapsed_ += std::min(clock.unscaledDeltaTime, clock.maximumDeltaTime);
    const auto next = [&](Phase phase) {
        phase_ = phase;
        phaseElapsed_ = 0.0;
    };
    switch (phase_) {
        case Phase::WaitLevel:
            if (!game->currentLevel || game->isLoading()) return;
            if (screen_ == Screen::Rename) {
                if (FullyShown(ui->RenameCanvas)) next(Phase::Settling);
                return;
            }
            if (ui->RenameCanvas->IsVisible()) ui->RenameCanvas->Done();
            if (!FullyShown(ui->homeCanvas)) return;
            if (screen_ == Screen::Home) {
                next(Phase::Settling);
                return;
            }
            ui->homeCanvas->TapToplay();
            next(Phase::Running);
            return;
        case Phase::Running:
            if (phaseElapsed_ < kRunSeconds) return;
            if (screen_ == Screen::Ingame) {
                next(Phase::Settling);
                return;
            }
            if (game->player) game->player->playerinfo.numberNPCKilled = kStagedKills;
            game->EndGame(screen_ == Screen::Win, screen_ == Screen::Win ? kStagedGold : 0, 0.0f, 0);
            next(Phase::Ending);
            return;
        case Phase::Ending:
            if (FullyShown(ui->endGameCanvas)) next(Phase::Settling);
            return;
        case Phase::Settling:
            if (phaseElapsed_ < kSettleSeconds) return;
            phase_ = Phase::Shown;
            shownAt_ = Platform::Time::frameCount();
            return;
        case Phase::Shown: return;
    }
}

}  // namespace Doll
