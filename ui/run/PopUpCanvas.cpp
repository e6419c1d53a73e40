#include "ui/run/PopUpCanvas.h"

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"
#include "ui/run/GoldBonusEffect.h"

namespace Doll {

namespace Kit = ScreenKit;

PopUpCanvas* PopUpCanvas::Create(Platform::Transform& parent, Platform::Transform& bonusParent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "PopUpCanvas", /*dimmed=*/false);
    auto* popup = panel->gameObject()->AddComponent<PopUpCanvas>();
    Platform::UiImage* bg = Platform::UiFactory::Image(panel->transform(), "PopupBG", {0, -720}, {760, 116},
                                                       UiTheme::Glass, 58, Kit::kTop);
    bg->raycastTarget = false;
    bg->outlineColor = UiTheme::Pink;
    bg->outlineWidth = 6.0f;
    popup->popupBG = bg->gameObject();
    const Icon byDeadType[] = {Icon::Saw, Icon::Laser, Icon::DollEye, Icon::Fall, Icon::Skull};
    for (size_t i = 0; i < popup->icons.size(); ++i) {
        Platform::GameObject* icon = Kit::IconImage(bg->transform(), "Icon", {-310, 0}, {92, 92}, byDeadType[i])->gameObject();
        icon->SetActive(false);
        popup->icons[i] = icon;
    }
    Platform::UiLabel* label = Kit::Text(bg->transform(), "Text", {50, 0}, {600, 116}, "", 50);
    label->richText = false;  // carries a runner's name
    popup->text = label;
    popup->GoldBonusEffect = GoldBonusEffect::Create(bonusParent);
    return popup;
}

void PopUpCanvas::SetInfo(DeadType type, const std::string& charName) {
    popupQueue.emplace_back(static_cast<int>(type), baseString + charName);
}

void PopUpCanvas::Update() {
    if (timer > 0.0f)
        timer -= Platform::Time::deltaTime();
    else
        Hide();
    if (popupQueue.empty() || timer > 0.0f) return;
    TurnOffIcon();
    auto [type, message] = std::move(popupQueue.front());
    popupQueue.pop_front();
    currentDeadType = type;
    // A dead type without an icon shows the message alone.
    if (type >= 0 && type < static_cast<int>(icons.size()))
        SetShown(icons[static_cast<size_t>(type)], true);
    if (Platform::UiLabel* label = text.Get()) label->SetText(std::move(message));
    timer = timeShowIcon;
    Show();
}

void PopUpCanvas::TurnOffIcon() {
    for (const auto& icon : icons) SetShown(icon, false);
}

}  // namespace Doll
