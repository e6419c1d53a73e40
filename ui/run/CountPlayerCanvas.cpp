/*
 * Puts a small pill with a person icon and a number at the top left of the screen, and rewrites
 * the number on request. Create builds the panel once and keeps a reference to the label, which
 * SetNumberPlayer looks up at each call before writing to it.
 */
#include "ui/run/CountPlayerCanvas.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/framework/ScreenKit.h"

namespace Doll {

namespace Kit = ScreenKit;

CountPlayerCanvas* CountPlayerCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "CountPlayerCanvas", /*dimmed=*/false);
    panel->inAnimation = {Platform::UiAnimation::Fade, 0.25f, Platform::Ease::OutQuad};
    auto* screen = panel->gameObject()->AddComponent<CountPlayerCanvas>();
    // Positions are centres, so x is the 36 unit margin plus half of the 240 width.
    Platform::UiImage* pill = Platform::UiFactory::Image(panel->transform(), "Pill", {36 + 120, Kit::kTopRowY}, {240, Kit::kTopRowHeight},
                                                         UiTheme::Glass, 48, Kit::kTopLeft);
    pill->raycastTarget = false;
    Kit::IconImage(pill->transform(), "Icon", {-70, 0}, {70, 70}, Icon::Person);
    screen->countPlayer = Kit::Text(pill->transform(), "Count", {30, 0}, {140, Kit::kTopRowHeight}, "0", 58);
    return screen;
}

void CountPlayerCanvas::SetNumberPlayer(int number) {
    if (Platform::UiLabel* label = countPlayer.Get()) label->SetText(std::to_string(number));
    // Shown on each change, so a count that arrives after OnHide brings the pill back.
    Show();
}

}  // namespace Doll
