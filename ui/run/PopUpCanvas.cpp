/*
 * Builds the kill notice and shows queued notices one after another. SetInfo turns a cause of
 * death into an icon index and a message and only queues them; Update runs the timer, puts the
 * next notice on screen when it has run out, and hides the panel when idle. Create also makes the
 * gold bonus label, under a parent of its own.
 */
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

namespace {

// The order must match the indices IconOf returns, since both refer to the same slots of `icons`.
constexpr Icon kIcons[std::tuple_size_v<decltype(PopUpCanvas::icons)>] = {Icon::Saw, Icon::Laser, Icon::DollEye,
                                                                           Icon::Fall, Icon::Skull};

// The index in `icons` of the picture of a death; -1 for a death the notice has no picture of.
int IconOf(CauseOfDead cause) {
    switch (cause) {
        case CauseOfDead::BySaw: return 0;
        case CauseOfDead::ByLaserFence: return 1;
        case CauseOfDead::ByLaser: return 2;
        case CauseOfDead::ByFallOut:
        case CauseOfDead::ByGlass: return 3;
        // A death with no cause gets the skull, unlike an unlisted cause, which gets no icon.
        case CauseOfDead::None: return 4;
        default: return -1;
    }
}

}  // namespace

PopUpCanvas* PopUpCanvas::Create(Platform::Transform& parent, Platform::Transform& bonusParent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "PopUpCanvas", /*dimmed=*/false);
    auto* popup = panel->gameObject()->AddComponent<PopUpCanvas>();
    Platform::UiImage* bg = Platform::UiFactory::Image(panel->transform(), "PopupBG", {0, -720}, {760, 116},
                                                       UiTheme::Glass, 58, Kit::kTop);
    bg->raycastTarget = false;
    bg->outlineColor = UiTheme::Pink;
    bg->outlineWidth = 6.0f;
    popup->popupBG = bg->gameObject();
    for (size_t i = 0; i < popup->icons.size(); ++i) {
        // The icons all sit on the same spot and start hidden; Update turns on at most one.
        Platform::GameObject* icon =
            Kit::IconImage(bg->transform(), "Icon", {-310, 0}, {92, 92}, kIcons[i])->gameObject();
        icon->SetActive(false);
        popup->icons[i] = icon;
    }
    Platform::UiLabel* label = Kit::Text(bg->transform(), "Text", {50, 0}, {600, 116}, "", 50);
    label->richText = false;  // carries a runner's name
    popup->text = label;
    popup->GoldBonusEffect = GoldBonusEffect::Create(bonusParent);
    return popup;
}

void PopUpCanvas::SetInfo(CauseOfDead cause, const std::string& charName) {
    popupQueue.emplace_back(IconOf(cause), baseString + charName);
}

void PopUpCanvas::Update() {
    // A timer that runs out in this frame doesn't hide the panel yet: a waiting notice replaces
    // the old one below in the same frame, and with none waiting the next frame hides it. As this
    // is also where the next notice is shown, Update has to keep running while the panel is
    // hidden.
    if (timer > 0.0f)
        timer -= Platform::Time::deltaTime();
    else
        Hide();
    if (popupQueue.empty() || timer > 0.0f) return;
    TurnOffIcon();
    // Moved into locals before pop_front, which destroys the queue's entry.
    auto [icon, message] = std::move(popupQueue.front());
    popupQueue.pop_front();
    currentIcon = icon;
    // A death without an icon shows the message alone.
    if (icon >= 0 && icon < static_cast<int>(icons.size())) SetShown(icons[static_cast<size_t>(icon)], true);
    if (Platform::UiLabel* label = text.Get()) label->SetText(std::move(message));
    timer = timeShowIcon;
    Show();
}

void PopUpCanvas::TurnOffIcon() {
    for (const auto& icon : icons) SetShown(icon, false);
}

}  // namespace Doll
