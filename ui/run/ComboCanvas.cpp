/*
 * Counts quick successive hits as a combo, flashes a badge for it and turns it into bonus gold.
 * SetInfo raises numberCombo while the timer that Update drains is still running, and starts the
 * badge's routine. GetBonusGold reads the count SetInfo last left, so SetInfo has to come first if
 * the newest hit is to be included.
 */
#include "ui/run/ComboCanvas.h"

#include <algorithm>

#include "game/flow/GameController.h"
#include "game/flow/GameManager.h"
#include "game/runners/Player.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/UIMainManager.h"
#include "ui/framework/ScreenKit.h"
#include "ui/run/GoldBonusEffect.h"
#include "ui/run/PopUpCanvas.h"

namespace Doll {

namespace Kit = ScreenKit;

ComboCanvas* ComboCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "ComboCanvas", /*dimmed=*/false);
    auto* combo = panel->gameObject()->AddComponent<ComboCanvas>();
    // Index 0 holds the x2 badge, as a combo of one has none; SetInfo subtracts the same 2 to find
    // a badge.
    for (size_t i = 0; i < combo->combos.size(); ++i) {
        Platform::UiImage* burst = Kit::IconImage(panel->transform(), "Combo" + std::to_string(i + 2), {-200, -20},
                                                  {300, 300}, Icon::Burst, Kit::kRight);
        burst->transform().SetLocalEulerAngles({0, 0, -12});
        Badge& badge = combo->combos[i];
        badge.image = burst;
        badge.labels.emplace_back(Kit::Text(burst->transform(), "Times", {0, 14}, {300, 150},
                                            "x" + std::to_string(i + 2), 120, UiTheme::Pink));
        badge.labels.emplace_back(Kit::Text(burst->transform(), "Combo", {0, -78}, {300, 60}, "COMBO", 44));
        // Scale zero is the hidden state, and ShowBadge returns the badge to it at the end.
        burst->transform().SetLocalScale(glm::vec3(0.0f));
    }
    panel->Show(/*instant=*/true);  // always up; the badges show by their own scale
    return combo;
}

void ComboCanvas::Update() {
    if (timer > 0.0f) timer -= Platform::Time::deltaTime();
}

void ComboCanvas::SetInfo() {
    // With the window run out, this hit starts a new combo at 1 and shows no badge. A second hit
    // inside the window makes 2 and shows badge 0, a third makes 3 and shows badge 1; each hit
    // refills the window.
    if (timer <= 0.0f) {
        numberCombo = 1;
        timer = kComboSeconds;
        return;
    }
    numberCombo = numberCombo < static_cast<int>(combos.size()) ? numberCombo + 1 : 5;
    timer = kComboSeconds;
    if (numberCombo < 2) return;
    const size_t badge = static_cast<size_t>(numberCombo - 2);
    // The same badge again (a combo held at five) starts over rather than flickering between two fades.
    StopCoroutine(badgeRoutines_[badge]);
    badgeRoutines_[badge] = StartCoroutine(ShowBadge(badge));
}

int ComboCanvas::BonusFor(int numberCombo, int baseGoldBonus, int goldBonusCombo) {
    // A single hit earns no combo part, and the multiplier jumps from 0 to 2, then stops at 5.
    // With a base of 10 and 5 per step, combos of 1, 2, 3 and 7 give 10, 20, 25 and 35.
    const int m = numberCombo <= 1 ? 0 : std::min(numberCombo, 5);
    return baseGoldBonus + goldBonusCombo * m;
}

void ComboCanvas::GetBonusGold() {
    GameController* game = GameController::Instance();
    Player* player = game ? game->player.Get() : nullptr;
    if (!player) return;
    const Config& config = GameManager::Instance()->config;
    // The limit is tested before the addition, so the run's total may pass it once.
    if (player->playerinfo.goldBonus >= config.goldBonusLimit) return;
    const int gold = BonusFor(numberCombo, config.baseGoldBonus, config.goldBonusCombo);
    player->playerinfo.goldBonus += gold;
    if (UIMainManager* ui = UIMainManager::Instance())
        if (Doll::GoldBonusEffect* effect = ui->PopUpCanvas->GoldBonusEffect.Get()) effect->SetInfo(gold);
}

void ComboCanvas::SetBadge(size_t index, float alpha, float scale) {
    Badge& badge = combos[index];
    if (Platform::UiImage* image = badge.image.Get()) {
        image->color.a = alpha;
        image->transform().SetLocalScale(glm::vec3(scale));
    }
    for (auto& label : badge.labels)
        if (Platform::UiLabel* l = label.Get()) {
            l->color.a = alpha;
            // The rim has its own opacity, so it is scaled rather than replaced: a rim of 0.5 at
            // half fade is drawn at 0.25. The labels need no scale of their own, being children of
            // the burst.
            l->outlineColor.a = UiTheme::TextRim.a * alpha;
        }
}

// Fades and grows the badge in, holds it, then fades it out at full size. Each badge has its own
// routine, so x2 may still be fading while x3 appears.
Platform::Routine ComboCanvas::ShowBadge(size_t index) {
    float elapsed = 0.0f;
    while (true) {
        elapsed += Platform::Time::deltaTime();
        const float a = std::clamp(elapsed / fadeTime, 0.0f, 1.0f);
        SetBadge(index, a, a);
        // Tested after drawing, so the badge reaches exactly full alpha and scale before the hold,
        // even if one long frame covers the whole fade.
        if (elapsed >= fadeTime) break;
        co_await Platform::NextFrame{};
    }
    co_await Platform::WaitForSeconds{kBadgeHold};
    elapsed = 0.0f;
    while (true) {
        elapsed += Platform::Time::deltaTime();
        const float a = 1.0f - std::clamp(elapsed / fadeTime, 0.0f, 1.0f);
        SetBadge(index, a, 1.0f);
        if (elapsed >= fadeTime) break;
        co_await Platform::NextFrame{};
    }
    SetBadge(index, 0.0f, 0.0f);
}

}  // namespace Doll
