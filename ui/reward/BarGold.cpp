/*
 * Shows the player's gold in a pill and animates it whenever the balance changes. ChangedGold only
 * alters the profile; the number on screen moves when a GoldChangeEvent arrives at OnGoldChanged.
 * Listening lasts from OnEnable to OnDisable, and each enabling reads the balance afresh, so
 * changes made in between are not lost.
 */
#include "ui/reward/BarGold.h"

#include <cmath>

#include "core/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "ui/framework/NumberText.h"
#include "ui/framework/ScreenKit.h"

namespace Doll {

namespace Kit = ScreenKit;
using Tamsort::Core::Runtime::EventManager;
using Tamsort::Core::Runtime::GoldChangeEvent;

BarGold* BarGold::Create(Platform::Transform& parent) {
    // The pill is placed by its centre: half its 320 width plus a margin of 36 puts it 196 left of
    // the right edge.
    Platform::UiImage* pill = Platform::UiFactory::Image(parent, "BarGold", {-36 - 160, Kit::kTopRowY}, {320, Kit::kTopRowHeight},
                                                         UiTheme::Glass, 48, Kit::kTopRight);
    pill->raycastTarget = false;
    Platform::UiImage* coin = Kit::Picture(pill->transform(), "Coin", {-122, 0}, {110, 110}, "coin");
    Platform::UiLabel* label = Kit::Text(pill->transform(), "Gold", {30, 0}, {230, Kit::kTopRowHeight}, "0", 58, UiTheme::Gold);
    label->richText = false;
    // Enabled last, when its references are in place.
    pill->gameObject()->SetActive(false);
    auto* bar = pill->gameObject()->AddComponent<BarGold>();
    bar->txGold = label;
    bar->coin = coin->gameObject();
    pill->gameObject()->SetActive(true);
    return bar;
}

void BarGold::ChangedGold(int value) { GameManager::Instance()->PlayerProfile->ChangedGold(value); }

void BarGold::OnEnable() {
    if (GameManager* gm = GameManager::Instance(); gm && gm->PlayerProfile) gold = gm->PlayerProfile->gold;
    ShowNumber(gold);
    EventManager::Instance().AddListener<GoldChangeEvent, BarGold>(this, &BarGold::OnGoldChanged);
}

void BarGold::OnDisable() {
    EventManager::Instance().RemoveListener<GoldChangeEvent, BarGold>(this, &BarGold::OnGoldChanged);
    // Stops a count in progress so it can't go on writing to the label; OnEnable shows the right
    // balance later.
    Platform::Tween::Kill(this);
}

void BarGold::OnGoldChanged(const GoldChangeEvent& e) {
    // Only one count may run, or two would write different numbers to the same label.
    Platform::Tween::Kill(this);
    const int target = e.gold;
    Platform::Tween::Float(static_cast<float>(gold), static_cast<float>(target), kCountSeconds,
                           [this](float v) { ShowNumber(std::llround(v)); })
        .SetTarget(this)
        .SetLink(gameObject())
        .SetUpdate(true)
        .OnComplete([this, target] { ShowNumber(target); });
    // Must follow the tween's creation, which reads the old gold as its starting value; set
    // earlier, the count would run from the target to itself.
    gold = target;
}

void BarGold::ShowNumber(long long value) {
    if (Platform::UiLabel* label = txGold.Get()) label->SetText(Thousands(value));
}

}  // namespace Doll
