/*
 * Plays queued bonus amounts as a "+N" label that jumps beside a coin, one amount at a time.
 * SetInfo only adds to the queue; Update starts the next jump once no tween is active, and the
 * tween's completion clears the label and makes room for the one after.
 */
#include "ui/run/GoldBonusEffect.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"

namespace Doll {

namespace Kit = ScreenKit;

GoldBonusEffect* GoldBonusEffect::Create(Platform::Transform& parent) {
    Platform::UiLabel* label = Kit::Text(parent, "GoldBonus", {90, -860}, {260, 110}, "", 84, UiTheme::Gold, Kit::kTop);
    label->align = Platform::UiTextAlign::Left;
    auto* effect = label->gameObject()->AddComponent<GoldBonusEffect>();
    effect->text = label;
    effect->iconCoin = Kit::Picture(label->transform(), "Coin", {-180, 0}, {96, 96}, "coin")->gameObject();
    effect->iconCoin->SetActive(false);
    return effect;
}

void GoldBonusEffect::Update() {
    // The running tween is the gate: amounts queued during a jump wait here.
    if (sequence.IsActive() || queueGoldBonus.empty()) return;
    Platform::UiLabel* label = text.Get();
    if (!label) return;
    SetShown(iconCoin, true);
    sb = "+" + std::to_string(queueGoldBonus.front());
    queueGoldBonus.pop_front();
    label->SetText(sb);
    Platform::Transform& t = label->transform();
    const glm::vec3 target = t.localPosition() + glm::vec3(0.0f, 0.6f, 0.0f);
    sequence = Platform::Tween::LocalJump(t, target, 100.0f, 1, kJumpSeconds)
                   .SetEase(Platform::Ease::OutBack)
                   .OnComplete([this, target] {
                       SetShown(iconCoin, false);
                       sequence = {};
                       sb.clear();
                       if (Platform::UiLabel* l = text.Get()) {
                           l->SetText(sb);
                           // Takes off the same 0.6 that was added to make the target, so the
                           // label ends where it began and a run of bonuses doesn't climb the
                           // screen.
                           l->transform().SetLocalPosition(target - glm::vec3(0.0f, 0.6f, 0.0f));
                       }
                   });
}

}  // namespace Doll
