/*
 * Builds the tug-of-war screen in code and redraws it as the match goes on. SetInfo resets the
 * pieces and shows them, a tap on the start overlay reaches the running TugController through
 * Play, Started clears the overlay, ShowPower redraws the bar, and End swaps the bar for the
 * result. HideScreen closes the round and restores what SetInfo doesn't. The pieces are held as
 * references that are tested before each use, so a missing one is skipped.
 */
#include "ui/minigames/TugCanvas.h"

#include <algorithm>
#include <cmath>

#include "game/flow/GameController.h"
#include "game/minigames/tug/TugController.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/UIMainManager.h"
#include "ui/framework/ScreenKit.h"
#include "ui/run/IngameCanvas.h"

namespace Doll {

namespace Kit = ScreenKit;

namespace {
constexpr glm::vec2 kBarSize{720, 64};
constexpr float kGap = 4.0f;
}  // namespace

TugCanvas* TugCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "TugCanvas", /*dimmed=*/false);
    panel->inAnimation = {Platform::UiAnimation::Fade, 0.25f, Platform::Ease::OutQuad};
    auto* screen = panel->gameObject()->AddComponent<TugCanvas>();
    Platform::Transform& t = panel->transform();

    Platform::UiImage* frame = Platform::UiFactory::Image(t, "Bar", {0, Kit::kTopRowY - 220},
                                                          kBarSize + glm::vec2(24, 24), UiTheme::Glass, 22, Kit::kTop);
    frame->raycastTarget = false;
    screen->bar = frame->gameObject();
    // The gaps come off the width first, so the row fills the bar exactly: (720 - 4 * 23) / 24 is
    // about 26.17 per segment. Centres run from about -346.9 to 346.9, which puts the outer edges
    // at -360 and 360.
    const float cell = (kBarSize.x - kGap * (kSegments - 1)) / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        const float x = -kBarSize.x * 0.5f + cell * 0.5f + (cell + kGap) * static_cast<float>(i);
        // Red at the losing end, through gold, to blue at the winning end.
        const Platform::Color colour = i < kSegments / 5       ? UiTheme::Red
                                       : i < kSegments * 4 / 5 ? UiTheme::Blue
                                                               : UiTheme::Green;
        Platform::UiImage* seg =
            Platform::UiFactory::Image(frame->transform(), "Seg", {x, 0}, {cell, kBarSize.y}, colour, 6);
        seg->raycastTarget = false;
        // ShowPower lights segments by index, so they must be added from left to right.
        screen->segments.emplace_back(seg->gameObject());
    }
    Platform::UiImage* arrow = Platform::UiFactory::Image(frame->transform(), "Arrow", {0, -kBarSize.y * 0.5f - 30},
                                                          {26, 40}, UiTheme::Gold, 8);
    arrow->raycastTarget = false;
    screen->arrow = arrow->gameObject();
    Kit::Text(frame->transform(), "Lose", {-kBarSize.x * 0.5f - 70, 0}, {120, 60}, "THEM", 34);
    Kit::Text(frame->transform(), "Win", {kBarSize.x * 0.5f + 60, 0}, {120, 60}, "US", 34);
    screen->tapfaster = Kit::Text(t, "TapFaster", {0, Kit::kTopRowY - 340}, {700, 110}, "TAP FASTER!", 80,
                                  Platform::Colors::White, Kit::kTop)
                            ->gameObject();

    Platform::UiButton* start = Kit::Button(t, "Start", {0, -40}, {760, 300}, Platform::Colors::Hex(0x1B1D33, 0.8f),
                                            "TAP TO PULL!\nTap fast to beat them", 64);
    // Only the pull is requested here; the overlay stays up until Started is called.
    start->onClick.AddListener([screen] { screen->Play(); });
    screen->bg = start->gameObject();

    Platform::UiImage* banner = Kit::Card(t, "Win", {0, 120}, {700, 220}, Kit::kCentre, UiTheme::Green);
    banner->raycastTarget = false;
    Kit::Text(banner->transform(), "Text", {0, 0}, {660, 200}, "YOU WIN!", 110);
    screen->win = banner->gameObject();
    screen->win->SetActive(false);
    return screen;
}

void TugCanvas::Awake() {
    BaseUI::Awake();
    TugScreen::Install(this);
}

void TugCanvas::OnDestroy() {
    // Clears the registration only if it is still this screen's, so destroying an old screen can't
    // remove one installed after it.
    if (TugScreen::Current() == this) TugScreen::Install(nullptr);
}

// Undoes the last round: End may have left the banner on and the bar off, and Started turned the
// overlay off. The bar starts level at 0.5, and the StationScreenShown(true) here is paired with
// the false in HideScreen.
void TugCanvas::SetInfo() {
    if (Platform::GameObject* w = win.Get()) w->SetActive(false);
    if (Platform::GameObject* b = bg.Get()) b->SetActive(true);
    if (Platform::GameObject* b = bar.Get()) b->SetActive(true);
    if (Platform::GameObject* prompt = tapfaster.Get()) {
        prompt->transform().SetLocalScale(glm::vec3(0.5f));
        Platform::Tween::Scale(prompt->transform(), 1.0f, 0.3f).SetUpdate(true).SetLink(prompt);
    }
    ShowPower(0.5f);
    if (UIMainManager* ui = UIMainManager::Instance()) ui->StationScreenShown(true);
    Show();
}

void TugCanvas::ShowPower(float shown) {
    // Rounds to the nearest whole segment, while the arrow below moves smoothly. At 0.3, 7.2
    // rounds to 7 lit segments and the arrow stands at -360 + 216 = -144; values outside 0 to 1
    // are held at the ends.
    const int lit = static_cast<int>(std::lround(std::clamp(shown, 0.0f, 1.0f) * kSegments));
    for (int i = 0; i < static_cast<int>(segments.size()); ++i)
        if (Platform::GameObject* seg = segments[static_cast<size_t>(i)].Get()) seg->SetActive(i < lit);
    if (Platform::GameObject* a = arrow.Get()) {
        const float x = -kBarSize.x * 0.5f + kBarSize.x * std::clamp(shown, 0.0f, 1.0f);
        a->transform().SetLocalPosition({x, -kBarSize.y * 0.5f - 30, 0});
    }
}

void TugCanvas::Started() {
    if (Platform::GameObject* b = bg.Get()) b->SetActive(false);
}

void TugCanvas::Play() {
    GameController* game = GameController::Instance();
    // The current mini-game may be of another kind or absent; the cast then gives null and the tap
    // does nothing.
    if (auto* tug = game ? dynamic_cast<TugController*>(game->miniGameController.Get()) : nullptr) tug->StartPulling();
}

void TugCanvas::End(bool iswin) {
    // The segments, the arrow and both side labels are children of the bar, so they go with it.
    // After a loss no banner replaces it.
    if (Platform::GameObject* b = bar.Get()) b->SetActive(false);
    if (Platform::GameObject* prompt = tapfaster.Get()) prompt->SetActive(false);
    if (Platform::GameObject* w = win.Get()) w->SetActive(iswin);
}

void TugCanvas::HideScreen() {
    Hide();
    // End turned the prompt off and SetInfo only resets its scale, so without this the next round
    // would have no prompt.
    if (Platform::GameObject* prompt = tapfaster.Get()) prompt->SetActive(true);
    if (UIMainManager* ui = UIMainManager::Instance()) ui->StationScreenShown(false);
}

}  // namespace Doll
