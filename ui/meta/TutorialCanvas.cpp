/*
 * Shows one-line hints in a pill and takes them down after a delay. SetInfo puts up a hint and
 * OnTutorComplete times its end; both first stop the routine in hiding_, so at most one timed hide
 * is pending and it belongs to the latest request. WaitOpenDollOutTutor chains the two after a
 * wait of its own.
 */
#include "ui/meta/TutorialCanvas.h"

#include "game/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "ui/framework/ScreenKit.h"

namespace Doll {

namespace Kit = ScreenKit;

TutorialCanvas* TutorialCanvas::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "TutorialCanvas", /*dimmed=*/false);
    panel->inAnimation = {Platform::UiAnimation::Fade | Platform::UiAnimation::Slide | Platform::UiAnimation::Scale,
                          0.35f, Platform::Ease::OutBack, {0.0f, -120.0f}, 0.8f};
    auto* tutorial = panel->gameObject()->AddComponent<TutorialCanvas>();
    Platform::UiImage* pill = Platform::UiFactory::Image(panel->transform(), "Pill", {0, 420}, {960, 120},
                                                         UiTheme::Glass, 60, Kit::kBottom);
    pill->raycastTarget = false;
    Kit::IconImage(pill->transform(), "Hand", {-410, 0}, {96, 96}, Icon::Hand);
    tutorial->text = Kit::Text(pill->transform(), "Text", {50, 0}, {840, 120}, "", 52);
    // SetInfo indexes this list with the number of the TutorType, so the order must follow the
    // enum, and a new type needs a colour here as well as a case in HintOf.
    tutorial->colorTexts = {Platform::Colors::White, UiTheme::Red,  UiTheme::Green, Platform::Colors::Hex(0x9FE8FF),
                            UiTheme::Orange,         UiTheme::Gold, UiTheme::Purple, UiTheme::Pink};
    return tutorial;
}

const std::string& TutorialCanvas::HintOf(TutorType type) const {
    switch (type) {
        case TutorType::Move: return moveTutorText;
        case TutorType::Doll_In: return dollInTutorText;
        case TutorType::Doll_Out: return dollOutTutorText;
        case TutorType::Glass: return glassTutorText;
        case TutorType::Bake_In: return bakeInTutorText;
        case TutorType::Bake_Play: return bakePlayTutorText;
        case TutorType::Gate_In: return gateInTutorText;
        case TutorType::Push: return pushTutorText;
        case TutorType::None: break;
    }
    // Reached for None or a value without a case; the move hint stands in, so the returned
    // reference is valid.
    return moveTutorText;
}

void TutorialCanvas::SetInfo(TutorType type) {
    if (type == TutorType::None) return;  // it has neither a hint nor a colour
    // A hide timed for the previous hint must not cut this one short.
    StopCoroutine(hiding_);
    shown_ = type;
    if (Platform::UiLabel* label = text.Get()) {
        label->SetText(HintOf(type));
        label->color = colorTexts[static_cast<size_t>(type)];
    }
    Show();
}

void TutorialCanvas::OnTutorComplete(float time) {
    StopCoroutine(hiding_);
    hiding_ = StartCoroutine(HideAfter(time));
}

// Both branches suspend, so the hint never goes in the same frame as the request. A time of zero
// or less waits for one frame.
Platform::Routine TutorialCanvas::HideAfter(float time) {
    if (time > 0.0f)
        co_await Platform::WaitForSeconds{time};
    else
        co_await Platform::NextFrame{};
    Hide();
}

// This routine is not kept in hiding_, so a later SetInfo or OnTutorComplete does not cancel it.
// When its 4 seconds are up it replaces whatever hint is showing.
void TutorialCanvas::WaitOpenDollOutTutor() { StartCoroutine(DollOutLater()); }

Platform::Routine TutorialCanvas::DollOutLater() {
    co_await Platform::WaitForSeconds{4.0f};
    GameManager::Instance()->PlayerProfile->TutorialProfile.GetTutorProccess(TutorType::Doll_Out, true);
    SetInfo(TutorType::Doll_Out);
    // Must follow SetInfo, which stops any pending hide: the other way round the hint would stay
    // up. It goes 3 seconds after it appears, 7 after the request.
    OnTutorComplete(3.0f);
}

}  // namespace Doll
