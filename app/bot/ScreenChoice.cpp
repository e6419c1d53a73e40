#include "app/bot/ScreenChoice.h"

#include <initializer_list>

#include "app/bot/ScreenTapper.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/UiButton.h"
#include "ui/UIMainManager.h"
#include "ui/end/LosePanel.h"
#include "ui/end/WinPanel.h"

namespace Doll {
namespace {

using What = ScreenPress::What;

std::optional<ScreenPress> PressOn(const BaseUI* screen, const char* name, What what, std::function<void()> direct) {
    if (!screen || !screen->IsVisible()) return std::nullopt;
    Platform::GameObject* button = ScreenTapper::Button(screen->transform(), name);
    if (!button) return std::nullopt;
    return ScreenPress{what, button, std::move(direct)};
}

std::optional<ScreenPress> EndScreenPress(const EndGameCanvas& end, const ScreenWish& wish) {
    if (WinPanel* win = end.win_panel.Get(); win && win->gameObject()->activeInHierarchy()) {
        if (wish.x3)
            if (Platform::GameObject* x3 = ScreenTapper::Button(win->transform(), "BtX3"))
                return ScreenPress{What::X3, x3, [win] { win->X3(); }};
        if (Platform::GameObject* next = ScreenTapper::Button(win->transform(), "NoThank"))
            return ScreenPress{What::Claim, next, [win] { win->NoThank(); }};
        return std::nullopt;
    }
    if (LosePanel* lose = end.lose_panel.Get(); lose && lose->gameObject()->activeInHierarchy()) {
        if (wish.revive)
            if (Platform::GameObject* revive = ScreenTapper::Button(lose->transform(), "Revive"))
                return ScreenPress{What::Revive, revive, [lose] { lose->Revive(); }};
        if (Platform::GameObject* retry = ScreenTapper::Button(lose->transform(), "Retry"))
            return ScreenPress{What::Retry, retry, [lose] { lose->Retry(); }};
    }
    return std::nullopt;
}

// The daily panels: what is claimable is claimed, then the panel is closed.
std::optional<ScreenPress> DailyPress(const UIMainManager& ui) {
    DailyRewardPanel* daily = ui.DailyRewardCanvas;
    if (auto press = PressOn(daily, "Claim", What::Claim, [daily] { daily->OnClaimClick(); })) return press;
    if (auto press = PressOn(daily, "Close", What::Close, [daily] { daily->OnClose(); })) return press;
    DailyChallengeCanvas* challenges = ui.dailyChallengeCanvas;
    if (challenges && challenges->IsVisible())
        for (const DailyChallengeItem& row : challenges->dailyChallengeItem)
            if (Platform::UiButton* claim = row.btnClaim.Get();
                claim && claim->interactable && claim->gameObject()->activeInHierarchy())
                return ScreenPress{What::Claim, claim->gameObject(),
                                   [challenges, id = row.id] { challenges->BtnClaimClick(id); }};
    return PressOn(challenges, "Close", What::Close, [challenges] { challenges->BtnClose(); });
}

}  // namespace

std::optional<ScreenPress> ChooseScreenPress(const ScreenWish& wish) {
    UIMainManager* ui = UIMainManager::Instance();
    if (!ui) return std::nullopt;
    if (auto press = PressOn(ui->RenameCanvas, "Done", What::Close, [r = ui->RenameCanvas] { r->Done(); }))
        return press;
    if (auto press = PressOn(ui->receivePanel, "Claim", What::Close, [r = ui->receivePanel] { r->BtnClaimOnClick(); }))
        return press;
    for (ComingSoonCanvas* panel : {ui->SkinCanvas, ui->luckySpinPanel, ui->luckyRollPanel})
        if (auto press = PressOn(panel, "Close", What::Close, [panel] { panel->BtnClose(); })) return press;
    if (auto press = DailyPress(*ui)) return press;
    if (auto press = PressOn(ui->leaderBoardCanvas, "Continue", What::Continue,
                             [board = ui->leaderBoardCanvas] { board->Continue(); }))
        return press;
    if (ui->endGameCanvas && ui->endGameCanvas->IsVisible()) return EndScreenPress(*ui->endGameCanvas, wish);
    // A complete challenge is claimed before the next run.
    if (HomeCanvas* home = ui->homeCanvas;
        home && home->IsVisible() && home->notiDailyChallenge && home->notiDailyChallenge->activeInHierarchy())
        if (auto press = PressOn(home, "BtnDailyChallenge", What::Claim, [home] { home->BtnDailyChallengeClick(); }))
            return press;
    if (wish.play)
        return PressOn(ui->homeCanvas, "Play", What::Play, [home = ui->homeCanvas] { home->TapToplay(); });
    return std::nullopt;
}

}  // namespace Doll
