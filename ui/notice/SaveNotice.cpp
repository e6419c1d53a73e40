/*
 * Builds and runs a timed banner that gives the reason for a save fault. SetInfo writes the
 * reason, starts the countdown and shows the banner; Update counts down and hides it once. A timer
 * at or below zero means that no countdown is running.
 */
#include "ui/notice/SaveNotice.h"

#include <cctype>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/framework/ScreenKit.h"

namespace Doll {

namespace Kit = ScreenKit;

SaveNotice* SaveNotice::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "SaveNotice", /*dimmed=*/false);
    auto* notice = panel->gameObject()->AddComponent<SaveNotice>();
    // Under the row of pills at the top, clear of the home screen's title.
    Platform::UiImage* banner =
        Kit::Card(panel->transform(), "Banner", {0, -300}, {980, 220}, Kit::kTop, UiTheme::Night);
    banner->raycastTarget = false;
    banner->outlineColor = UiTheme::Orange;
    banner->outlineWidth = 6.0f;
    Platform::UiImage* icon = Kit::IconImage(banner->transform(), "Icon", {-400, 0}, {110, 110}, Icon::Lock);
    icon->raycastTarget = false;
    Kit::Text(banner->transform(), "Title", {60, 45}, {820, 80}, kTitle, 50, UiTheme::Orange);
    Platform::UiLabel* line = Kit::Text(banner->transform(), "Reason", {60, -45}, {820, 70}, "", 38);
    // The reason is put in at run time, so it is shown as plain text, with no markup read from it.
    line->richText = false;
    notice->reason = line;
    return notice;
}

std::string SaveNotice::Reason(Platform::PrefsFault fault) {
    std::string text = Platform::Describe(fault);
    // The empty test guards text[0], and the cast to unsigned char is needed because toupper is
    // undefined for negative char values.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ".";
}

void SaveNotice::SetInfo(Platform::PrefsFault fault) {
    if (Platform::UiLabel* line = reason.Get()) line->SetText(Reason(fault));
    // A new fault while the banner is up replaces the text and starts the full six seconds again.
    timer_ = kShowSeconds;
    Show();
}

void SaveNotice::Update() {
    if (timer_ <= 0.0f) return;
    timer_ -= Platform::Time::unscaledDeltaTime();
    // Reached only on the frame that crosses zero, since the test at the top returns on later
    // ones; Hide therefore runs once per countdown.
    if (timer_ <= 0.0f) Hide();
}

}  // namespace Doll
