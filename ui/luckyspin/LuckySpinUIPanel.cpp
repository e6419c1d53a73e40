/*
 * Runs the lucky spin screen, from opening through a free or video spin to handing over the prize.
 * The rules object picks the winning segment before the wheel moves; the wheel only shows the
 * result, and its stop leads to OnSpinFinished and the receive panel. IsSpinRunning and
 * videoAsked_ together lock the buttons, so one spin or one ad request is handled at a time.
 * Cooldown callbacks are held only from the start of the in animation to the start of the out
 * animation.
 */
#include "ui/luckyspin/LuckySpinUIPanel.h"

#include <cstdio>

#include "game/flow/GameManager.h"
#include "meta/luckyspin/LuckySpin.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiPanel.h"
#include "services/ads/AdManager.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "ui/UIMainManager.h"
#include "ui/framework/ScreenKit.h"
#include "ui/framework/Shown.h"
#include "ui/luckyspin/LuckySpinWheel.h"

namespace Doll {

namespace Kit = ScreenKit;
using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingManager;
using Tamsort::Tracking::TrackingParameter;

namespace {

constexpr float kWheelDiameter = 860.0f;

void SetLive(const Platform::ObjRef<Platform::UiButton>& button, bool live) {
    if (Platform::UiButton* b = button.Get()) b->interactable = live;
}

}  // namespace

// Fetched from the manager on each use instead of being stored, so callers must handle null.
LuckySpin* LuckySpinUIPanel::Rules() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->luckySpin.get() : nullptr;
}

LuckySpinUIPanel* LuckySpinUIPanel::Create(Platform::Transform& parent) {
    Platform::UiPanel* panel = Kit::Panel(parent, "LuckySpinPanel", /*dimmed=*/true);
    auto* screen = panel->gameObject()->AddComponent<LuckySpinUIPanel>();
    Platform::Transform& t = panel->transform();

    Platform::Transform& title = Platform::UiFactory::Element(t, "Title", {0, 720}, {1000, 160})->transform();
    Kit::Text(title, "Shade", {6, -8}, {1000, 160}, "LUCKY SPIN", 120, UiTheme::PinkDark);
    Kit::Text(title, "Face", {0, 0}, {1000, 160}, "LUCKY SPIN", 120, UiTheme::Gold)->outlineColor = UiTheme::GoldDark;

    Platform::UiImage* glow = Kit::IconImage(t, "Glow", {0, 150}, {1240, 1240}, Icon::Burst);
    glow->color = Platform::Color{1.0f, 0.85f, 0.35f, 0.35f};
    glow->raycastTarget = false;
    screen->glowTrans = glow->gameObject();
    // The ring is 930 across against the wheel's 860, so a rim of 35 shows all round. It is
    // created before the wheel and shares its centre.
    Platform::UiImage* light = Platform::UiFactory::Image(t, "Light", {0, 150}, {kWheelDiameter + 70, kWheelDiameter + 70},
                                                          UiTheme::Gold, (kWheelDiameter + 70) * 0.5f);
    light->shape = Platform::UiShape::Circle;
    light->raycastTarget = false;
    screen->lightTrans = light->gameObject();
    LuckySpinWheel* wheel = LuckySpinWheel::Create(t, {0, 150}, kWheelDiameter);
    screen->luckyWheel = wheel;
    // The bare screen pointer is captured because the wheel is created under the same panel object
    // that carries this component.
    wheel->onSpinFinished.AddListener([screen](int index) { screen->OnSpinFinished(index); });

    Platform::UiImage* cooldown = Platform::UiFactory::Image(t, "CoolDown", {0, -430}, {640, 100}, UiTheme::Glass, 50);
    Kit::Text(cooldown->transform(), "Caption", {-110, 0}, {380, 100}, "FREE SPIN IN", 46);
    screen->nextFreeCountDownTxt = Kit::Text(cooldown->transform(), "Time", {180, 0}, {240, 100}, "00:00:00", 52,
                                             UiTheme::Gold);
    screen->coolDownGo = cooldown->gameObject();

    Platform::UiButton* free = Kit::Button(t, "SpinFree", {0, -600}, {600, 180}, UiTheme::Green, "FREE SPIN", 80);
    free->onClick.AddListener([screen] { screen->OnSpinFreeClick(); });
    screen->spinButFree = free;
    // Takes the same place as the free button; SetView shows exactly one of the two.
    Platform::UiButton* video = Kit::Button(t, "SpinVideo", {0, -600}, {600, 180}, UiTheme::Orange, "SPIN", 80,
                                            Icon::Video);
    video->onClick.AddListener([screen] { screen->OnSpinVideoClick(); });
    screen->spinButVideo = video;
    Platform::UiButton* back = Kit::Button(t, "Back", {-100, -290}, {120, 120}, UiTheme::Red, "", 40, Icon::Close,
                                           Kit::kTopRight);
    back->onClick.AddListener([screen] { screen->BtnClose(); });
    screen->backBut = back;
    return screen;
}

// The rules belong to the manager and not to this panel, so the callback holds an ObjRef and
// checks it before each use.
void LuckySpinUIPanel::Start() {
    // The tick of the pointer as each segment edge passes is the wheel's; the screen only listens for the stop.
    if (LuckySpin* rules = Rules())
        rules->OnWheelChanged = [self = Platform::ObjRef<LuckySpinUIPanel>(this)] {
            if (LuckySpinUIPanel* panel = self.Get(); panel && !panel->IsSpinRunning) panel->SetWheel();
        };
}

// Empties the slot filled in Start, so the rules keep no callback to a panel that is gone.
void LuckySpinUIPanel::OnDestroy() {
    if (LuckySpin* rules = Rules()) rules->OnWheelChanged = nullptr;
}

// The home screen is hidden here and comes back through BtnClose, so the two calls belong
// together.
void LuckySpinUIPanel::SetOpen(int locate) {
    location = locate;
    SetShown(backBut, true);
    if (UIMainManager* ui = UIMainManager::Instance()) ui->homeCanvas->Hide();
    Show();
}

// Fills the whole screen from current state as it comes in. The label is set by hand once, so it
// does not show an old time until the next countdown tick.
void LuckySpinUIPanel::OnInAnimationStart() {
    LuckySpin* rules = Rules();
    if (!rules) return;
    rules->GetItemInfos();
    // Both callbacks capture a bare this, so their tokens must be kept for removal in
    // OnOutAnimationStart. Adding them again without that would leave the earlier pair registered.
    updateToken_ = rules->NextSpinCountDown->TimeUpdateCallback.Add([this](int left) { OnCoolDownUpdate(left); });
    finishedToken_ = rules->CooldownFinishedCallback.Add([this] { SetView(); });
    OnCoolDownUpdate(rules->SecondsToFreeSpin());
    SetView();
    SetWheel();
    // The glow turns slowly and the ring of lights breathes while the panel is up.
    if (Platform::GameObject* glow = glowTrans.Get())
        Platform::Tween::LocalRotate(glow->transform(), {0, 0, -360}, 12.0f, Platform::RotateMode::FastBeyond360)
            .SetEase(Platform::Ease::Linear)
            .SetLoops(-1)
            .SetUpdate(true)
            .SetLink(glow);
    // A scale of 1.03 takes the 930 ring to about 958, and Yoyo brings it back on the next loop.
    if (Platform::GameObject* light = lightTrans.Get())
        Platform::Tween::Scale(light->transform(), {1.03f, 1.03f, 1.0f}, 0.6f)
            .SetLoops(-1, Platform::LoopType::Yoyo)
            .SetUpdate(true)
            .SetLink(light);
}

// Callbacks go as soon as the panel starts to leave, so a cooldown ending during the out animation
// no longer changes its buttons.
void LuckySpinUIPanel::OnOutAnimationStart() {
    LuckySpin* rules = Rules();
    if (!rules) return;
    rules->NextSpinCountDown->TimeUpdateCallback.Remove(updateToken_);
    rules->CooldownFinishedCallback.Remove(finishedToken_);
}

// The loops are endless and have to be killed by hand. This waits for the end of the out animation
// so the glow and lights keep moving while the panel is still in view.
void LuckySpinUIPanel::OnOutAnimationFinish() {
    if (Platform::GameObject* light = lightTrans.Get()) Platform::Tween::Kill(light->transform());
    if (Platform::GameObject* glow = glowTrans.Get()) Platform::Tween::Kill(glow->transform());
}

void LuckySpinUIPanel::SetButtonsLive(bool live) {
    SetLive(backBut, live);
    SetLive(spinButFree, live);
    SetLive(spinButVideo, live);
}

// Chooses between the free button and the video button with the cooldown, then sets whether they
// respond. It can run in the middle of a spin, when the cooldown ends: the buttons may then swap,
// but stay dead until the spin is over.
void LuckySpinUIPanel::SetView() {
    LuckySpin* rules = Rules();
    const bool free = rules && rules->FreeSpinReady();
    SetShown(spinButFree, free);
    SetShown(coolDownGo, !free);
    SetShown(spinButVideo, !free);
    // Callers must clear IsSpinRunning or videoAsked_ before calling SetView, or the buttons stay
    // locked.
    const bool live = !IsSpinRunning && !videoAsked_;
    SetButtonsLive(live);
}

void LuckySpinUIPanel::SetWheel() {
    LuckySpin* rules = Rules();
    if (LuckySpinWheel* wheel = luckyWheel.Get(); wheel && rules) wheel->SetInfo(rules->ItemInfoList);
}

// Gives hours, minutes and seconds with two digits each: 3725 becomes 01:02:05. Negative input is
// shown as 00:00:00.
std::string LuckySpinUIPanel::TimeFormat(int second) {
    const int s = std::max(0, second);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", (s / 3600) % 24, (s / 60) % 60, s % 60);
    return text;
}

void LuckySpinUIPanel::OnCoolDownUpdate(int _current) {
    if (Platform::UiLabel* label = nextFreeCountDownTxt.Get()) label->SetText(TimeFormat(_current));
}

void LuckySpinUIPanel::OnSpinFreeClick() {
    LuckySpin* rules = Rules();
    // Readiness is asked again at the tap, because the button only reflects the last SetView.
    if (IsSpinRunning || videoAsked_ || !rules || !rules->FreeSpinReady()) return;
    TrackingManager::TrackEvent(TrackingEvent::LUCKY_SPIN_CLICK, TrackingParameter::Type, TrackingParameter::Free_Spin);
    StartSpin(false);
    if (UIMainManager* ui = UIMainManager::Instance()) ui->homeCanvas->ShowNotiLuckySpin(0);
}

// Asks for a rewarded video and returns; the spin itself starts later, from OnRewardCompleted.
// Until one of the two callbacks arrives, videoAsked_ blocks both spin buttons and closing.
void LuckySpinUIPanel::OnSpinVideoClick() {
    if (IsSpinRunning || videoAsked_) return;
    auto* ads = Tamsort::Ads::AdManager::Instance();
    if (!ads) return;
    // Raised before the ad call, so a callback that ran inside that call would still be the last
    // to clear it.
    videoAsked_ = true;
    SetButtonsLive(false);
    // The ad can outlast the panel, so the callbacks hold a reference that they check and not a
    // bare pointer.
    const Platform::ObjRef<LuckySpinUIPanel> self(this);
    const bool shown = ads->ShowRewardedVideo(
        [self] {
            if (LuckySpinUIPanel* panel = self.Get()) panel->OnRewardCompleted();
        },
        [self] {
            if (LuckySpinUIPanel* panel = self.Get()) panel->OnRewardSkiped();
        });
    if (!shown) {
        // No video: everything as it was, nothing sent.
        videoAsked_ = false;
        SetView();
        return;
    }
    // Sent only once the ad call has reported success, so a request without a video is not
    // counted.
    TrackingManager::TrackEvent(TrackingEvent::LUCKY_SPIN_CLICK, TrackingParameter::Type, TrackingParameter::Video_Spin);
    TrackingManager::TrackEvent(TrackingEvent::REWARD_LUCKY_SPIN);
}

// The flag is cleared before StartSpin because a refused spin ends in SetView, which would
// otherwise leave the buttons locked.
void LuckySpinUIPanel::OnRewardCompleted() {
    videoAsked_ = false;
    StartSpin(true);
    TrackingManager::TrackEvent(TrackingEvent::reward_complete, TrackingEvent::REWARD_LUCKY_SPIN, "");
}

void LuckySpinUIPanel::OnRewardSkiped() {
    // Every button back, the video one too: the player may ask again.
    videoAsked_ = false;
    SetView();
}

// Common path of free and video spins. The rules decide the segment first, then the wheel is told
// where to stop; a negative result means no spin, and the screen returns to its idle view without
// an event from here.
void LuckySpinUIPanel::StartSpin(bool isVideoSpin) {
    LuckySpin* rules = Rules();
    LuckySpinWheel* wheel = luckyWheel.Get();
    // Running already while the rules decide: a segment they refill or replace is redrawn only after the stop.
    IsSpinRunning = true;
    // A missing wheel also gives -1, so the rules are not asked to spend a spin that cannot be
    // shown, and wheel is known to be non-null below.
    result = rules && wheel ? rules->StartSpin(isVideoSpin) : -1;
    if (result < 0) {
        IsSpinRunning = false;
        SetView();
        return;
    }
    SetButtonsLive(false);
    // If the wheel refuses segment 3, OnSpinFinished(3) runs at once: IsSpinRunning is still true,
    // so it passes the guard there and matches result.
    if (!wheel->StartSpinning(result)) {
        // The wheel cannot show it: the prize, already won and saved, is given at once.
        Platform::Log::Warning("Lucky spin: the wheel cannot stop on segment " + std::to_string(result));
        OnSpinFinished(result);
    }
    TrackingManager::TrackEvent(TrackingEvent::LUCKY_SPIN_CLICK, TrackingParameter::SPIN_TYPE,
                                isVideoSpin ? TrackingParameter::VIDEO : TrackingParameter::FREE,
                                TrackingParameter::Result, result);
}

// Ends a spin, whether the wheel stopped or could not start. A second stop for the same spin is
// ignored, so the prize is not presented twice.
void LuckySpinUIPanel::OnSpinFinished(int _result) {
    if (!IsSpinRunning) return;
    // A mismatch is only logged. With result 2 and a stop on 5, the player still receives
    // lastPrize, the one the rules chose.
    if (_result != result)
        Platform::Log::Warning("Lucky spin: the wheel stopped on " + std::to_string(_result) + ", the prize is segment " +
                               std::to_string(result));
    // Cleared before SetView, which reads it to decide whether the buttons respond.
    IsSpinRunning = false;
    SetShown(backBut, true);
    SetView();
    if (LuckySpin* rules = Rules()) ClaimReward(rules->lastPrize);
    Platform::Log::Info("complete spin!");
}

// Opens the receive panel for the prize. Gold passes its amount as the third argument with 0 for
// the hat, and hats pass their hatType as the second with 0 gold; other types open nothing.
void LuckySpinUIPanel::ClaimReward(const LuckySpinItemInfo& rewardInfo) {
    UIMainManager* ui = UIMainManager::Instance();
    if (!ui || !ui->receivePanel) return;
    switch (rewardInfo.itemType) {
        case RewardLuckySpinType::Gold: ui->receivePanel->SetOpen(RewardLuckySpinType::Gold, 0, rewardInfo.numberGold, 0); break;
        case RewardLuckySpinType::Hat2:
        case RewardLuckySpinType::Hat3:
        case RewardLuckySpinType::Hat5:
            ui->receivePanel->SetOpen(rewardInfo.itemType, static_cast<int>(rewardInfo.hatType), 0, 0);
            break;
        default: break;
    }
}

void LuckySpinUIPanel::BtnClose() {
    // Closing is refused during a spin or an open ad request, so the result and the prize always
    // meet a panel that has not been closed from here.
    if (IsSpinRunning || videoAsked_ || !IsVisible()) return;
    Hide();
    UIMainManager* ui = UIMainManager::Instance();
    if (!ui) return;
    ui->ShowInterClosePopup();
    // Brings back the home screen that SetOpen hid, after this panel has been told to hide.
    ui->homeCanvas->SetInfo();
}

}  // namespace Doll
