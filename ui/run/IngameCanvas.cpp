/*
 * Builds the header of a run, a level pill with the ranking rows under it, and connects it to the
 * run's data. Create only lays it out; SetInfo writes the level, installs the callback through
 * which the roster fills the rows, and shows the panel.
 */
#include "ui/run/IngameCanvas.h"

#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/runners/CharacterManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/framework/ScreenKit.h"
#include "ui/run/RankingCanvas.h"

namespace Doll {

namespace Kit = ScreenKit;

IngameCanvas* IngameCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "IngameCanvas", /*dimmed=*/false);
    panel->inAnimation = {Platform::UiAnimation::Fade | Platform::UiAnimation::Slide, 0.3f, Platform::Ease::OutCubic,
                          {0.0f, 220.0f}};
    auto* screen = panel->gameObject()->AddComponent<IngameCanvas>();
    Platform::Transform& t = panel->transform();
    Platform::UiImage* pill = Platform::UiFactory::Image(t, "LevelPill", {0, Kit::kTopRowY}, {300, Kit::kTopRowHeight}, UiTheme::Glass, 48,
                                                         Kit::kTop);
    pill->raycastTarget = false;
    screen->txlevel = Kit::Text(pill->transform(), "Level", {0, 0}, {300, Kit::kTopRowHeight}, "Level: 1", 54);
    screen->RankingCanvas = RankingCanvas::Create(t, CharacterManager::kRankingRows);
    return screen;
}

void IngameCanvas::SetInfo() {
    // The profile counts levels from 0, so a stored level of 0 reads "Level: 1".
    if (Platform::UiLabel* label = txlevel.Get())
        label->SetText("Level: " + std::to_string(GameManager::Instance()->PlayerProfile->level + 1));
    GameController* game = GameController::Instance();
    // With no game controller or roster the header still opens, with its ranking rows left as they
    // were.
    if (CharacterManager* roster = game ? game->characterManager.Get() : nullptr) {
        // The roster keeps the callback, so it captures a reference that is looked up at each call
        // and does nothing once the rows are gone. The Doll:: prefix is needed because the member
        // of the same name hides the class here.
        const Platform::ObjRef<Doll::RankingCanvas> rows = RankingCanvas;
        roster->onRankRow = [rows](int rank, const std::string& name, const std::string& flag, bool isPlayer) {
            if (Doll::RankingCanvas* ranking = rows.Get()) ranking->SetRank(rank, name, flag, isPlayer);
        };
    }
    Show();
}

}  // namespace Doll
