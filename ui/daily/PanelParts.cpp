/*
 * Helpers that swap a panel with the home screen and build or recolour its card pieces through
 * ScreenKit. They hold no state and look the main manager up on each call.
 */
#include "ui/daily/PanelParts.h"

#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "ui/UIMainManager.h"
#include "ui/framework/ScreenKit.h"

namespace Doll::PanelParts {

namespace Kit = ScreenKit;

void OpenOverHome(BaseUI& panel) {
    if (UIMainManager* ui = UIMainManager::Instance()) ui->homeCanvas->Hide();
    panel.Show();
}

void CloseToHome(BaseUI& panel) {
    panel.Hide();
    UIMainManager* ui = UIMainManager::Instance();
    // The panel is hidden by now, so without a main manager it still closes; only the popup and
    // the home refresh are skipped.
    if (!ui) return;
    ui->ShowInterClosePopup();
    ui->homeCanvas->SetInfo();
}

void Header(Platform::Transform& card, std::string title, const Platform::Color& color, float cardHalfHeight) {
    // A half height of 490 puts the ribbon's centre at 470 and its top at 540, so it stands 50
    // above the card.
    Platform::UiImage* ribbon = Kit::Card(card, "Header", {0, cardHalfHeight - 20}, {700, 140}, Kit::kCentre, color);
    ribbon->cornerRadius = 70;
    ribbon->shadowOffset = {0, -10};
    // Long titles a size smaller, to stay inside the ribbon.
    const float size = title.size() > 12 ? 62.0f : 80.0f;
    Kit::Text(ribbon->transform(), "Title", {0, 0}, {700, 140}, std::move(title), size);
}

Platform::UiButton* CloseButton(Platform::Transform& card, glm::vec2 position) {
    return Kit::RoundButton(card, "Close", position, 110, UiTheme::Red, Icon::Close, "", Kit::kCentre);
}

void SetClaimable(Platform::UiButton* button, bool claimable) {
    if (!button) return;
    button->interactable = claimable;
    if (auto* face = button->gameObject()->GetComponent<Platform::UiImage>())
        face->color = claimable ? UiTheme::Green : UiTheme::Steel;
}

}  // namespace Doll::PanelParts
