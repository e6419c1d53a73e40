/*
 * Draws the cookie game's countdown, failure pop-up and win banner, and offers itself to the game
 * as the current CookieScreen. The game drives it through that interface: PlayCountDown opens it,
 * ShowCount renews the text, and the other calls switch single parts on or off. It keeps no time
 * and no score.
 */
#include "ui/minigames/CakeCanvas.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/framework/ScreenKit.h"

namespace Doll {

namespace Kit = ScreenKit;

CakeCanvas* CakeCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "CakeCanvas", /*dimmed=*/false);
    panel->inAnimation = {Platform::UiAnimation::Fade, 0.25f, Platform::Ease::OutQuad};
    auto* screen = panel->gameObject()->AddComponent<CakeCanvas>();
    Platform::Transform& t = panel->transform();

    Platform::UiImage* pill =
        Platform::UiFactory::Image(t, "CountDown", {0, Kit::kTopRowY - 200}, {360, 120}, UiTheme::Glass, 60, Kit::kTop);
    pill->raycastTarget = false;
    screen->countDown = pill->gameObject();
    // The text is only a placeholder; PlayCountDown writes the real count before it shows the
    // screen.
    screen->txcountdown = Kit::Text(pill->transform(), "Count", {0, 0}, {340, 120}, "00:30", 76);

    Platform::UiImage* wrong = Kit::Card(t, "Wrong", {0, 120}, {640, 220}, Kit::kCentre, UiTheme::Red);
    wrong->raycastTarget = false;
    Kit::Text(wrong->transform(), "Text", {0, 0}, {600, 200}, "WRONG!", 110);
    screen->wrongText = wrong->gameObject();

    Platform::UiImage* banner = Kit::Card(t, "Win", {0, 120}, {700, 220}, Kit::kCentre, UiTheme::Green);
    banner->raycastTarget = false;
    Kit::Text(banner->transform(), "Text", {0, 0}, {660, 200}, "PERFECT!", 110);
    screen->win = banner->gameObject();

    // Both pop-ups start hidden and wait for SetActiveWrongPopup and OnWin.
    screen->wrongText->SetActive(false);
    screen->win->SetActive(false);
    return screen;
}

void CakeCanvas::Awake() {
    BaseUI::Awake();
    CookieScreen::Install(this);
}

void CakeCanvas::OnDestroy() {
    // Withdraws only its own registration. If another canvas has been installed since, that one
    // must stay current.
    if (CookieScreen::Current() == this) CookieScreen::Install(nullptr);
}

// Clears the last round's win banner and brings back the pill that StopCountDown hid. The text is
// set before Show, so the old count is not seen.
void CakeCanvas::PlayCountDown(const std::string& count) {
    if (Platform::GameObject* banner = win.Get()) banner->SetActive(false);
    if (Platform::GameObject* pill = countDown.Get()) pill->SetActive(true);
    ShowCount(count);
    Show();
}

void CakeCanvas::ShowCount(const std::string& count) {
    if (Platform::UiLabel* label = txcountdown.Get()) label->SetText(count);
}

// Hides the pill alone; the screen stays up so that the result can still appear on it.
void CakeCanvas::StopCountDown() {
    if (Platform::GameObject* pill = countDown.Get()) pill->SetActive(false);
}

void CakeCanvas::SetActiveWrongPopup(bool value) {
    if (Platform::GameObject* wrong = wrongText.Get()) wrong->SetActive(value);
}

void CakeCanvas::OnWin(bool iswin) {
    if (Platform::GameObject* banner = win.Get()) banner->SetActive(iswin);
}

}  // namespace Doll
