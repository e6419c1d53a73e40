#include "ui/meta/LeaderBoardCanvas.h"

#include "game/flow/GameController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/UIMainManager.h"
#include "ui/framework/ScreenKit.h"

namespace Doll {

namespace Kit = ScreenKit;

LeaderBoardCanvas* LeaderBoardCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "LeaderBoardCanvas", /*dimmed=*/true);
    auto* screen = panel->gameObject()->AddComponent<LeaderBoardCanvas>();
    Platform::Transform& card = Kit::Card(panel->transform(), "Card", {0, 40}, {860, 900})->transform();
    Kit::IconImage(card, "Crown", {0, 330}, {240, 240}, Icon::Crown);
    Kit::CardText(card, "Title", {0, 160}, {800, 100}, "TOP 10 FINISH!", 84);
    screen->txRank = Kit::Text(card, "Rank", {0, 20}, {800, 160}, "#1", 150, UiTheme::Gold);
    screen->txRank->outlineColor = UiTheme::GoldDark;
    Kit::CardText(card, "Note", {0, -120}, {800, 60}, "The star leaderboard is coming soon", 42)->color = UiTheme::InkSoft;
    Platform::UiButton* next = Kit::Button(card, "Continue", {0, -300}, {520, 150}, UiTheme::Green, "CONTINUE", 68);
    next->onClick.AddListener([screen] { screen->Continue(); });
    return screen;
}

void LeaderBoardCanvas::SetInfo(bool, int runGold, float, int rank) {
    gold = runGold;
    if (Platform::UiLabel* label = txRank.Get()) label->SetText("#" + std::to_string(rank));
    Show();
}

void LeaderBoardCanvas::Continue() {
    if (!IsVisible()) return;
    Hide();
    if (UIMainManager* ui = UIMainManager::Instance()) ui->ShowInterClosePopup();
    if (GameController* game = GameController::Instance()) game->EndGame(true, gold, 1.0f, 0);
}

}  // namespace Doll
