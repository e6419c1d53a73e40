/*
 * Turns one call per frame into finger taps for the tug. Play presses the Start button until the
 * tug is pulling, then puts the finger down on one call and lifts it on the next, paced by the
 * time of the last touch down. Release clears that state whenever the tug is not being pulled.
 */
#include "app/bot/TugTapper.h"

#include <glm/vec2.hpp>

#include "app/bot/ScreenTapper.h"
#include "game/minigames/tug/TugController.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "ui/UIMainManager.h"

namespace Doll {

namespace {
constexpr int kFinger = 0;
}

float TugTapper::TapInterval(const TugController& tug) {
    const BarTug& bar = tug.bar;
    if (bar.deltadistanceTouch <= 0.0f) return 0.0f;
    // With an auto drain of 0.3 and 0.1 gained a touch, 3 taps a second hold the bar; the margin
    // of 2 makes that 6, one tap every 0.17 seconds. A result of 0 means no wait between taps.
    const float holding = bar.deltadistanceAuto / bar.deltadistanceTouch;  // taps a second that only hold it
    return holding > 0.0f ? 1.0f / (kMargin * holding) : 0.0f;
}

bool TugTapper::Play(TugController* tug, ScreenTapper& overlay, float now) {
    if (!input_ || !tug || !tug->inPlay()) {
        Release();
        return false;
    }
    if (!tug->pulling()) {
        Release();
        const UIMainManager* ui = UIMainManager::Instance();
        Platform::GameObject* start =
            ui && ui->TugCanvas ? ScreenTapper::Button(ui->TugCanvas->transform(), "Start") : nullptr;
        if (start)
            overlay.Press(
                start, [tug] { tug->StartPulling(); }, Platform::Time::unscaledTime());
        return true;
    }
    if (down_) {
        input_->TouchUp(kFinger);
        down_ = false;
        return true;
    }
    // The last tap is -1 after a Release, so the first tap goes out without a wait.
    if (lastTap_ >= 0.0f && now - lastTap_ < TapInterval(*tug)) return true;
    if (ScreenTapper::AdCovers()) return true;  // a tap on an ad pulls nothing
    // Low in the middle of the screen, clear of the bar and the buttons.
    const glm::vec2 screen = Platform::Input::screenSize();
    input_->TouchDown(kFinger, {screen.x * 0.5f, screen.y * 0.3f});
    down_ = true;
    lastTap_ = now;
    return true;
}

void TugTapper::Release() {
    if (down_ && input_) input_->TouchUp(kFinger);
    down_ = false;
    lastTap_ = -1.0f;
}

}  // namespace Doll
