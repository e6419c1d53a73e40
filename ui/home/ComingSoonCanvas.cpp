/*
 * Builds and runs a dimmed panel that takes the home screen's place while it is open. Create lays
 * out the card and wires its OK button to BtnClose. Open hides the home screen and shows this one;
 * BtnClose goes the other way, with an interstitial request in between when the panel was created
 * to allow it.
 */
#include "ui/home/ComingSoonCanvas.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/UIMainManager.h"
#include "ui/framework/ScreenKit.h"

namespace Doll {

namespace Kit = ScreenKit;

ComingSoonCanvas* ComingSoonCanvas::Create(Platform::Transform& parent, std::string name, std::string title, Icon icon,
                                           bool interOnClose) {
    Platform::UiPanel* panel = Kit::Panel(parent, std::move(name), /*dimmed=*/true);
    auto* screen = panel->gameObject()->AddComponent<ComingSoonCanvas>();
    screen->interOnClose = interOnClose;
    Platform::Transform& card = Kit::Card(panel->transform(), "Card", {0, 40}, {860, 900})->transform();
    Platform::UiImage* disc = Kit::Card(card, "Disc", {0, 250}, {300, 300}, Kit::kCentre, UiTheme::Purple);
    disc->shape = Platform::UiShape::Circle;
    Kit::IconImage(disc->transform(), "Icon", {0, 0}, {200, 200}, icon);
    Kit::CardText(card, "Title", {0, 30}, {800, 100}, std::move(title), 84);
    Kit::Text(card, "Soon", {0, -90}, {800, 90}, "COMING SOON", 68, UiTheme::Pink);
    Kit::CardText(card, "Note", {0, -180}, {800, 60}, "Arrives in a coming update", 40)->color = UiTheme::InkSoft;
    Platform::UiButton* close = Kit::Button(card, "Close", {0, -320}, {460, 140}, UiTheme::Green, "OK", 68);
    close->onClick.AddListener([screen] { screen->BtnClose(); });
    return screen;
}

void ComingSoonCanvas::Open() {
    if (UIMainManager* ui = UIMainManager::Instance()) ui->homeCanvas->Hide();
    Show();
}

void ComingSoonCanvas::BtnClose() {
    // A second tap while the panel is already closing stops here, so the interstitial request and
    // the home set-up happen once.
    if (!IsVisible()) return;
    Hide();
    UIMainManager* ui = UIMainManager::Instance();
    if (!ui) return;
    if (interOnClose) ui->ShowInterClosePopup();
    // A full set-up rather than a plain Show: it refreshes the level and the dots, draws new
    // boosters and replays the entrance.
    ui->homeCanvas->SetInfo();
}

}  // namespace Doll
