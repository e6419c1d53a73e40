/*
 * Builds the dimmed end-of-run panel with both result faces and a confetti layer. SetInfo picks
 * the face by the win flag, hands it its numbers, reports the result to tracking and shows the
 * canvas. The faces later hide it again through UIMainManager.
 */
#include "ui/end/EndGameCanvas.h"

#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/runners/Player.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRect.h"
#include "services/tracking/TrackingManager.h"
#include "ui/end/LosePanel.h"
#include "ui/end/WinPanel.h"
#include "ui/framework/Confetti.h"
#include "ui/framework/ScreenKit.h"

namespace Doll {

namespace Kit = ScreenKit;
using Tamsort::Tracking::TrackingManager;

EndGameCanvas* EndGameCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "EndGameCanvas", /*dimmed=*/true);
    auto* end = panel->gameObject()->AddComponent<EndGameCanvas>();
    end->win_panel = WinPanel::Create(panel->transform());
    end->lose_panel = LosePanel::Create(panel->transform());
    Platform::GameObject* fx = Platform::UiFactory::Element(panel->transform(), "Fx", {0, 0}, {1080, 1920});
    fx->GetComponent<Platform::UiRect>()->fillParent = true;
    end->fx = fx->AddComponent<Confetti>();
    return end;
}

void EndGameCanvas::SetInfo(bool iswin, int goldreward, int) {
    // Both faces stay built between runs, so each call sets both: one on, the other off.
    if (WinPanel* win = win_panel.Get()) win->gameObject()->SetActive(iswin);
    if (LosePanel* lose = lose_panel.Get()) lose->gameObject()->SetActive(!iswin);
    // Still the level of the run that just ended; the win face moves on to the next one only after
    // its continue button.
    const int level = GameManager::Instance()->PlayerProfile->level;
    if (iswin) {
        if (Confetti* confetti = fx.Get()) confetti->Play();
        TrackingManager::TrackLevelCompleted(level, 0);
        GameController* game = GameController::Instance();
        // Without a controller or a player the win is still shown, with 0 kills.
        const int kills = game && game->player ? game->player->playerinfo.numberNPCKilled : 0;
        if (WinPanel* win = win_panel.Get()) win->SetInfo(goldreward, kills);
    } else {
        if (LosePanel* lose = lose_panel.Get()) lose->SetInfo();
        // The world freezes behind the panel; a revive or the next level load starts it again.
        Platform::Time::SetTimeScale(0.0f);
        TrackingManager::TrackLevelFail(level, 0);
    }
    Show();
}

}  // namespace Doll
