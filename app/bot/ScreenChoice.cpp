/*
 * Picks the one button to press next among the game's screens. ChooseScreenPress walks them in a
 * fixed order and stops at the first that yields a press; an empty answer from a helper lets the
 * walk go on, except for a visible end screen, whose answer is final. Nothing is pressed here: the
 * result carries the button and a callback for the caller to use. ScreensBusy covers the spells in
 * which the wheel and hammer helpers hold back.
 */
#include "app/bot/ScreenChoice.h"

#include <initializer_list>

#include "app/bot/RollPlayer.h"
#include "app/bot/ScreenTapper.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "game/flow/GameController.h"
#include "game/minigames/hammer/SmashingHammerController.h"
#include "platform/ui/UiButton.h"
#include "ui/UIMainManager.h"
#include "ui/end/LosePanel.h"
#include "ui/end/WinPanel.h"

namespace Doll {
namespace {

using What = ScreenPress::What;

// Accepts a null screen, so callers may hand over manager pointers unchecked. Their callbacks
// capture the same pointer, but one is returned only after the screen proved non-null and visible
// and its button pressable.
std::optional<ScreenPress> PressOn(const BaseUI* screen, const char* name, What what, std::function<void()> direct) {
    if (!screen || !screen->IsVisible()) return std::nullopt;
    Platform::GameObject* button = ScreenTapper::Button(screen->transform(), name);
    if (!button) return std::nullopt;
    return ScreenPress{what, button, std::move(direct)};
}

std::optional<ScreenPress> EndScreenPress(const EndGameCanvas& end, const ScreenWish& wish) {
    // The win panel is looked at first and settles the answer: while it is active the lose panel
    // is not consulted, even if neither win button can be pressed yet.
    if (WinPanel* win = end.win_panel.Get(); win && win->gameObject()->activeInHierarchy()) {
        // The wish is a preference, not a wait: if BtX3 cannot be pressed in this call, NoThank is
        // answered in the same call.
        if (wish.x3)
            if (Platform::GameObject* x3 = ScreenTapper::Button(win->transform(), "BtX3"))
                return ScreenPress{What::X3, x3, [win] { win->X3(); }};
        if (Platform::GameObject* next = ScreenTapper::Button(win->transform(), "NoThank"))
            return ScreenPress{What::Claim, next, [win] { win->NoThank(); }};
        return std::nullopt;
    }
    if (LosePanel* lose = end.lose_panel.Get(); lose && lose->gameObject()->activeInHierarchy()) {
        // As with the win panel, a revive that is wished for but not pressable falls through to
        // Retry at once.
        if (wish.revive)
            if (Platform::GameObject* revive = ScreenTapper::Button(lose->transform(), "Revive"))
                return ScreenPress{What::Revive, revive, [lose] { lose->Revive(); }};
        if (Platform::GameObject* retry = ScreenTapper::Button(lose->transform(), "Retry"))
            return ScreenPress{What::Retry, retry, [lose] { lose->Retry(); }};
    }
    return std::nullopt;
}

// The free spin while it waits, else back to the home screen; nothing while the wheel turns.
std::optional<ScreenPress> SpinPress(LuckySpinUIPanel* panel) {
    // The running check must come before both lookups, otherwise a pressable Back could close the
    // panel in mid-spin.
    if (!panel || !panel->IsVisible() || panel->IsSpinRunning) return std::nullopt;
    if (auto press = PressOn(panel, "SpinFree", What::Spin, [panel] { panel->OnSpinFreeClick(); })) return press;
    return PressOn(panel, "Back", What::Close, [panel] { panel->BtnClose(); });
}

// The free hit, then continue as soon as it is offered; nothing while the hammer swings.
std::optional<ScreenPress> HammerPress(SmashingHammerCanvas* canvas) {
    const GameController* game = GameController::Instance();
    const SmashingHammerController* stage = game ? game->smashingHammerController.Get() : nullptr;
    // The stage is required as well as the canvas, because the swing state and the hit count are
    // both read from it.
    if (!canvas || !canvas->IsVisible() || !stage || stage->isHitting()) return std::nullopt;
    // A count of 0 asks for Smash; any other count, such as 1, asks for Continue, so no second hit
    // is requested.
    if (stage->numSmash == 0) return PressOn(canvas, "Smash", What::Hit, [canvas] { canvas->BtnSmashOnClick(); });
    return PressOn(canvas, "Continue", What::Continue, [canvas] { canvas->BtnContinueClick(); });
}

// The daily panels: what is claimable is claimed, then the panel is closed.
std::optional<ScreenPress> DailyPress(const UIMainManager& ui) {
    DailyRewardPanel* daily = ui.DailyRewardCanvas;
    // Claim goes before Close so that the panel is not left with a reward still claimable; Close
    // is reached only when Claim is not pressable.
    if (auto press = PressOn(daily, "Claim", What::Claim, [daily] { daily->OnClaimClick(); })) return press;
    if (auto press = PressOn(daily, "Close", What::Close, [daily] { daily->OnClose(); })) return press;
    DailyChallengeCanvas* challenges = ui.dailyChallengeCanvas;
    // One row is answered per call, the first whose button is usable. The callback copies the
    // row's id rather than holding the row, so it does not depend on the loop's reference.
    if (challenges && challenges->IsVisible())
        for (const DailyChallengeItem& row : challenges->dailyChallengeItem)
            if (Platform::UiButton* claim = row.btnClaim.Get();
                claim && claim->interactable && claim->gameObject()->activeInHierarchy())
                return ScreenPress{What::Claim, claim->gameObject(),
                                   [challenges, id = row.id] { challenges->BtnClaimClick(id); }};
    return PressOn(challenges, "Close", What::Close, [challenges] { challenges->BtnClose(); });
}

}  // namespace

// Without a UI manager the answer is false, whatever the hammer stage is doing. The wheel counts
// only while its panel is visible; the swing counts by the stage alone.
bool ScreensBusy() {
    const UIMainManager* ui = UIMainManager::Instance();
    if (!ui) return false;
    const GameController* game = GameController::Instance();
    const SmashingHammerController* stage = game ? game->smashingHammerController.Get() : nullptr;
    return (ui->luckySpinPanel && ui->luckySpinPanel->IsVisible() && ui->luckySpinPanel->IsSpinRunning) ||
           (stage && stage->isHitting());
}

std::optional<ScreenPress> ChooseScreenPress(const ScreenWish& wish) {
    UIMainManager* ui = UIMainManager::Instance();
    if (!ui) return std::nullopt;
    if (auto press = PressOn(ui->RenameCanvas, "Done", What::Close, [r = ui->RenameCanvas] { r->Done(); }))
        return press;
    if (auto press = PressOn(ui->receivePanel, "Claim", What::Close, [r = ui->receivePanel] { r->BtnClaimOnClick(); }))
        return press;
    if (auto press = PressOn(ui->SkinCanvas, "Back", What::Close, [shop = ui->SkinCanvas] { shop->Back(); }))
        return press;
    if (auto press = SpinPress(ui->luckySpinPanel)) return press;
    if (auto press = DailyPress(*ui)) return press;
    if (auto press = PressOn(ui->leaderBoardCanvas, "Continue", What::Continue,
                             [board = ui->leaderBoardCanvas] { board->Continue(); }))
        return press;
    // Returns even when the answer is empty, so that the roll, the hammer and the home screen are
    // not pressed while the end screen is up.
    if (ui->endGameCanvas && ui->endGameCanvas->IsVisible()) return EndScreenPress(*ui->endGameCanvas, wish);
    // wish.play only gates opening the roll from home; a panel already open is served either way.
    if (auto press = RollPlayer::Press(wish.play)) return press;
    if (auto press = HammerPress(ui->smashingHammerPanel)) return press;
    // The dot gates the press, so the spin panel is not opened again from home once the dot is
    // gone. Visibility of the home screen itself is left to PressOn.
    if (wish.play && ui->homeCanvas && ui->homeCanvas->notiLuckySpin && ui->homeCanvas->notiLuckySpin->activeInHierarchy())
        if (auto press = PressOn(ui->homeCanvas, "BtnLuckySpin", What::Spin,
                                 [home = ui->homeCanvas] { home->LuckySpinOnClick(); }))
            return press;
    // A complete challenge is claimed before the next run.
    if (HomeCanvas* home = ui->homeCanvas;
        home && home->IsVisible() && home->notiDailyChallenge && home->notiDailyChallenge->activeInHierarchy())
        if (auto press = PressOn(home, "BtnDailyChallenge", What::Claim, [home] { home->BtnDailyChallengeClick(); }))
            return press;
    // Play comes last, so the roll, the spin and the challenges each get their turn before a run
    // starts. Unlike the challenge press above, it needs wish.play.
    if (wish.play)
        return PressOn(ui->homeCanvas, "Play", What::Play, [home = ui->homeCanvas] { home->TapToplay(); });
    return std::nullopt;
}

}  // namespace Doll
