/*
 * Builds the countdown pill under the lucky-roll button and refreshes it, with the dot, on each
 * Update. The pill starts hidden and is touched only when the number of seconds changes.
 */
#include "ui/home/LuckyRollTimer.h"

#include <cstdio>

#include "meta/luckyroll/LuckyRoll.h"
#include "meta/luckyroll/LuckyRollController.h"
#include "model/profile/LuckyRollProfile.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "ui/framework/ScreenKit.h"
#include "ui/home/HomeFeatures.h"

namespace Doll {

namespace Kit = ScreenKit;

LuckyRollTimer* LuckyRollTimer::Add(Platform::GameObject& button, float diameter, Platform::GameObject* dot) {
    auto* timer = button.AddComponent<LuckyRollTimer>();
    Platform::UiImage* pill = Kit::Card(button.transform(), "Timer", {0, -diameter * 0.95f}, {diameter * 1.3f, 52},
                                        Kit::kCentre, UiTheme::Glass);
    pill->raycastTarget = false;
    timer->pill = pill->gameObject();
    timer->time = Kit::Text(pill->transform(), "Time", {0, 0}, {diameter * 1.3f, 50}, "", 34, UiTheme::Gold);
    timer->dot = dot;
    pill->gameObject()->SetActive(false);
    return timer;
}

void LuckyRollTimer::Update() {
    const LuckyRoll* roll = GameLuckyRoll();
    // Zero stands for nothing to count: no rules, or a Free state.
    const int left = roll && roll->profile().SpinState != LuckyRollState::Free ? roll->SecondsLeft() : 0;
    // Set before the early return, because the dot's answer can change while left stays at 0.
    if (Platform::GameObject* d = dot.Get()) d->SetActive(HomeFeatures::LuckyRollFree());
    // shown_ starts at -1, so a first value of 0 still gets through.
    if (left == shown_) return;
    shown_ = left;
    if (Platform::GameObject* p = pill.Get()) p->SetActive(left > 0);
    if (Platform::UiLabel* label = time.Get(); label && left > 0) {
        char text[16];
        // Hours and minutes from one hour up, otherwise minutes and seconds: 3725 gives 01:02, 125
        // gives 02:05.
        std::snprintf(text, sizeof text, "%02d:%02d", left / 3600 > 0 ? left / 3600 : left / 60 % 60,
                      left / 3600 > 0 ? left / 60 % 60 : left % 60);
        label->SetText(text);
    }
}

}  // namespace Doll
