/*
 * Drives the SPIN button on the home screen: whether it is shown, what a tap opens, and the dot
 * and countdown under it. Update polls the spin rules and touches the display only when the
 * remaining seconds change, sending the dot's state through HomeCanvas.
 */
#include "ui/luckyspin/LuckySpinHome.h"

#include "game/flow/GameManager.h"
#include "meta/luckyspin/LuckySpin.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "ui/UIMainManager.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"
#include "ui/home/HomeCanvas.h"
#include "ui/luckyspin/LuckySpinUIPanel.h"

namespace Doll {

namespace Kit = ScreenKit;

// The countdown pill starts hidden and does not take taps, so it cannot cover the button; the
// first Update with rules decides whether it shows.
LuckySpinHome* LuckySpinHome::Attach(Platform::GameObject& button, HomeCanvas& home) {
    auto* spin = button.AddComponent<LuckySpinHome>();
    spin->home = &home;
    Platform::UiImage* pill = Platform::UiFactory::Image(button.transform(), "CountDown", {0, -150}, {200, 56},
                                                         UiTheme::Glass, 28);
    pill->raycastTarget = false;
    spin->countDownTxt = Kit::Text(pill->transform(), "Time", {0, 0}, {200, 56}, "", 36, UiTheme::Gold);
    spin->countDown = pill->gameObject();
    pill->gameObject()->SetActive(false);
    return spin;
}

// The comparison is strict: with LuckySpinShowLevel at 3 the button first appears at level 4.
void LuckySpinHome::SetActive() {
    const GameManager* gm = GameManager::Instance();
    gameObject()->SetActive(gm->config.IsLuckySpinView && gm->config.LuckySpinShowLevel < gm->PlayerProfile->level);
}

void LuckySpinHome::OnClick() {
    Tamsort::Tracking::TrackingManager::TrackEvent(Tamsort::Tracking::TrackingEvent::LUCKY_SPIN_HOME_CLICK);
    if (UIMainManager* ui = UIMainManager::Instance()) ui->luckySpinPanel->SetOpen(0);
}

void LuckySpinHome::Update() {
    const GameManager* gm = GameManager::Instance();
    const LuckySpin* rules = gm ? gm->luckySpin.get() : nullptr;
    if (!rules) return;
    // Only when the shown second changes: the label is cheap to leave alone.
    const int seconds = rules->SecondsToFreeSpin();
    // shownSeconds_ starts at -1, so a first reading of 0 still sets the dot and hides the pill.
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    const bool free = rules->FreeSpinReady();
    if (HomeCanvas* h = home.Get()) h->ShowNotiLuckySpin(free ? 1 : 0);
    // Dot and pill are opposites: a free spin lights one and hides the other.
    SetShown(countDown, !free);
    if (Platform::UiLabel* label = countDownTxt.Get(); label && !free)
        label->SetText(LuckySpinUIPanel::TimeFormat(seconds));
}

}  // namespace Doll
