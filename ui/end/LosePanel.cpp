/*
 * Builds the lose face and runs its two ways out. Retry replays the level, hides the end screen
 * and asks for an interstitial, while Revive brings the runner back only from the reward callback
 * of a video. Both ignore taps when the end screen is not visible, and askingVideo_ makes Revive
 * ignore further taps until a callback or SetInfo clears it.
 */
#include "ui/end/LosePanel.h"

#include "game/flow/GameController.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "ui/UIMainManager.h"
#include "ui/end/EndGameCanvas.h"
#include "ui/framework/AnimationUI.h"
#include "ui/framework/ScreenKit.h"

namespace Doll {

namespace Kit = ScreenKit;
namespace Ui = Platform::UiFactory;
using Kind = TweenAnimation::Kind;
using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingParameter;

namespace {

// Null without a main manager; the handlers treat that like a screen that is not up and do
// nothing.
EndGameCanvas* EndScreen() {
    UIMainManager* ui = UIMainManager::Instance();
    return ui ? ui->endGameCanvas : nullptr;
}

}  // namespace

LosePanel* LosePanel::Create(Platform::Transform& parent) {
    Platform::GameObject* root = Ui::Element(parent, "LosePanel", {0, 0}, {1080, 1920});
    auto* lose = root->AddComponent<LosePanel>();
    auto* animation = root->AddComponent<AnimationUI>();
    lose->_animationUi = animation;
    Platform::Transform& card = Kit::Card(root->transform(), "Card", {0, 40}, {900, 980})->transform();
    Platform::UiImage* disc = Ui::Image(card, "Disc", {0, 480}, {250, 250}, UiTheme::Red);
    disc->shape = Platform::UiShape::Circle;
    disc->outlineColor = Platform::Colors::White;
    disc->outlineWidth = 14.0f;
    disc->raycastTarget = false;
    Kit::IconImage(disc->transform(), "Skull", {0, 0}, {160, 160}, Icon::Skull);
    Kit::Text(card, "Title", {0, 290}, {860, 120}, "ELIMINATED!", 100, UiTheme::Red)->outlineColor = UiTheme::PinkDark;
    Platform::UiLabel* hint = Kit::CardText(card, "Hint", {0, 170}, {860, 70}, "Watch a video to get back in the race", 42);
    hint->color = UiTheme::InkSoft;
    Platform::UiButton* revive = Kit::Button(card, "Revive", {0, -10}, {640, 180}, UiTheme::Green, "REVIVE", 80,
                                             Icon::Video);
    revive->onClick.AddListener([lose] { lose->Revive(); });
    Platform::UiButton* retry = Kit::Button(card, "Retry", {0, -230}, {520, 140}, UiTheme::Pink, "RETRY", 64,
                                            Icon::Retry);
    retry->onClick.AddListener([lose] { lose->Retry(); });

    animation->Add(disc->transform(), Kind::Pop, 0.1f, 0.45f);
    animation->Add(revive->transform(), Kind::Pop, 0.25f);
    // Pulse and pop drive the same scale, so the pulse is delayed to 0.8 s against the pop's 0.25
    // s; bringing it forward could make them overlap.
    animation->Add(revive->transform(), Kind::Pulse, 0.8f, 0.5f);
    animation->Add(retry->transform(), Kind::SlideIn, 0.6f, 0.35f, {0, -160, 0});
    return lose;
}

void LosePanel::SetInfo() {
    // A new loss starts with no request open; a flag left over from a video that never answered
    // would keep Revive blocked.
    askingVideo_ = false;
    if (AnimationUI* animation = _animationUi.Get()) animation->PlayAnimation();
}

void LosePanel::Retry() {
    // One retry per lost run: the screen is gone after the first.
    EndGameCanvas* end = EndScreen();
    if (!end || !end->IsVisible()) return;
    if (GameController* game = GameController::Instance()) game->Replay();
    end->Hide();
    // Asked last, when the level is already restarted and the screen is down, so a retry does not
    // depend on an ad manager being there.
    if (auto* ads = Tamsort::Ads::AdManager::Instance()) ads->ShowInterstitialAds({});
}

void LosePanel::Revive() {
    EndGameCanvas* end = EndScreen();
    if (askingVideo_ || !end || !end->IsVisible()) return;
    auto* ads = Tamsort::Ads::AdManager::Instance();
    // Leaves before the flag is set, so a later tap can try again.
    if (!ads) return;
    // Set before the call, not after it: if the manager answered within the call, setting it
    // afterwards would undo the callback's reset and block the button.
    askingVideo_ = true;
    const Platform::ObjRef<LosePanel> self(this);
    ads->ShowRewardedVideo(
        [self] {
            // The panel is needed only for its flag. The revive below goes ahead even when the
            // panel is gone, so the watched video still counts.
            if (LosePanel* lose = self.Get()) lose->askingVideo_ = false;
            if (GameController* game = GameController::Instance()) game->Revive();
            // Back in the race: the end screen over it goes (the runner's revive restores the time scale).
            if (EndGameCanvas* screen = EndScreen()) screen->Hide();
            Tamsort::Tracking::TrackingManager::TrackEvent(TrackingEvent::reward_complete, TrackingParameter::ad_place,
                                                           TrackingParameter::revive);
        },
        [self] {
            // No reward: the flag is cleared for another try, and this callback leaves the end
            // screen and the frozen time scale as they are.
            if (LosePanel* lose = self.Get()) lose->askingVideo_ = false;
        });
}

}  // namespace Doll
