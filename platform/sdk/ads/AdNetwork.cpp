/*
 * Simulates an ad service whose units load, show and end on timers. Load takes a unit from Idle
 * through Loading to Ready, and Show returns it to Idle while showing_ holds the one full-screen
 * ad on display, until its countdown or a call such as Close or Fail clears it. Signals are
 * emitted from dispatcher tasks, so callers hear nothing inside their own call. Those tasks
 * capture this object, which must exist whenever the dispatcher advances. Banners are kept apart,
 * as plain state for drawing.
 */
#include "platform/sdk/ads/AdNetwork.h"

#include <algorithm>

#include "platform/sdk/SdkSecret.h"
#include "platform/util/Log.h"

namespace Platform {
namespace {

constexpr std::size_t kSdkKeyLength = 86;

bool IsValidSdkKey(const std::string& key) {
    return key.size() == kSdkKeyLength && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_';
           });
}

}  // namespace

AdNetwork::AdNetwork(SdkDispatcher& dispatcher, AdNetworkSettings settings)
    : dispatcher_(dispatcher), settings_(std::move(settings)) {}

// type_identity_t leaves Args to be deduced from the signal alone, so arguments convert to its
// types. They are captured by value because the caller's may be gone when the task runs; the
// signal is captured by reference.
template <class... Args>
void AdNetwork::Notify(SdkSignal<Args...>& signal, std::type_identity_t<Args>... args) {
    dispatcher_.Post([&signal, args...] { signal.Emit(args...); });
}

// A malformed key is only reported, in masked form; InitializeSdk does not depend on it.
void AdNetwork::SetSdkKey(std::string key) {
    if (!IsValidSdkKey(key))
        Log::Warning("AdNetwork: the SDK key is not 86 letters, digits, '-' or '_': " + MaskSecret(key));
}

void AdNetwork::InitializeSdk() {
    if (initializing_ || initialized_) return;
    initializing_ = true;
    dispatcher_.Post(
        [this] {
            initialized_ = true;
            events_.SdkInitialized.Emit();
        },
        settings_.initDelaySeconds);
}

void AdNetwork::LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }
bool AdNetwork::IsInterstitialReady(const std::string& adUnitId) const {
    return IsReady(AdFormat::Interstitial, adUnitId);
}
void AdNetwork::ShowInterstitial(const std::string& adUnitId) { Show(AdFormat::Interstitial, adUnitId); }
void AdNetwork::LoadRewardedAd(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
bool AdNetwork::IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(AdFormat::Rewarded, adUnitId); }
void AdNetwork::ShowRewardedAd(const std::string& adUnitId) { Show(AdFormat::Rewarded, adUnitId); }

void AdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    auto& failed = format == AdFormat::Rewarded ? events_.RewardedLoadFailed : events_.InterstitialLoadFailed;
    if (!initialized_) {
        Notify(failed, adUnitId, AdError{AdError::kNotInitialized, "SDK not initialized"});
        return;
    }
    UnitState& state = units_[{format, adUnitId}];
    // A second request while the unit is loading or ready is dropped without a signal.
    if (state != UnitState::Idle) return;
    state = UnitState::Loading;
    dispatcher_.Post(
        [this, format, adUnitId, &failed] {
            // Reachability is judged when the delay ends, not at the request. The state changes
            // before the signal, so a failure handler can request the unit again.
            UnitState& current = units_[{format, adUnitId}];
            if (!online_ || settings_.noFill) {
                current = UnitState::Idle;
                failed.Emit(adUnitId, online_ ? AdError{AdError::kNoFill, "No fill"}
                                              : AdError{AdError::kNoNetwork, "No network"});
                return;
            }
            current = UnitState::Ready;
            (format == AdFormat::Rewarded ? events_.RewardedLoaded : events_.InterstitialLoaded).Emit(adUnitId);
        },
        settings_.loadDelaySeconds);
}

bool AdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    const auto found = units_.find({format, adUnitId});
    return found != units_.end() && found->second == UnitState::Ready;
}

std::optional<AdOutcome> AdNetwork::NextOutcome() {
    // With a script of Skip, Fail the first two shows follow it and the third gets autoOutcome.
    if (scriptPosition_ < settings_.script.size()) return settings_.script[scriptPosition_++];
    return settings_.autoOutcome;
}

void AdNetwork::Show(AdFormat format, const std::string& adUnitId) {
    if (!initialized_) return DisplayFailed(format, adUnitId, {AdError::kNotInitialized, "SDK not initialized"});
    if (showing_) return DisplayFailed(format, adUnitId, {AdError::kAlreadyShowing, "Another ad is showing"});
    if (!IsReady(format, adUnitId)) return DisplayFailed(format, adUnitId, {AdError::kNotReady, "Ad not ready"});
    units_[{format, adUnitId}] = UnitState::Idle;  // a shown ad is used up; the app loads the next one

    // Taken after the checks above, so a refused show uses up no script entry.
    const std::optional<AdOutcome> outcome = NextOutcome();
    if (settings_.failToDisplay || outcome == AdOutcome::Fail)
        return DisplayFailed(format, adUnitId, {AdError::kDisplayFailed, "Display failed"});

    const double duration = format == AdFormat::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    // The countdown task carries this id, because the ad may end early and another start before it
    // runs.
    const std::uint64_t id = nextShowId_++;
    showing_ = Showing{id, format, adUnitId, dispatcher_.Now() + duration};
    // With no outcome the ad stays up until Close, Complete, Skip or Fail is called.
    showing_->autoComplete = outcome == AdOutcome::Complete;
    Notify(events_.AdRevenuePaid, AdImpression{format, adUnitId, "StandIn", settings_.revenuePerImpression});
    dispatcher_.Post([this, id] { OnCountdownOver(id); }, duration);
    if (outcome == AdOutcome::Skip) Skip();
}

void AdNetwork::OnCountdownOver(std::uint64_t showId) {
    // If show 1 was skipped and show 2 is up, show 1's countdown must not touch it.
    if (!showing_ || showing_->id != showId) return;
    showing_->countdownOver = true;
    // The reward is posted before Hide so that it arrives first: equal due times run in posting
    // order.
    if (showing_->format == AdFormat::Rewarded) EarnReward();
    if (showing_->autoComplete) Hide();
}

void AdNetwork::EarnReward() {
    // Complete after the countdown would otherwise reward twice.
    if (showing_->rewardEarned) return;
    showing_->rewardEarned = true;
    Notify(events_.RewardedReceivedReward, showing_->adUnitId);
}

void AdNetwork::Hide() {
    // Reads showing_, so it must come before the reset; the arguments are copied.
    Notify(showing_->format == AdFormat::Rewarded ? events_.RewardedHidden : events_.InterstitialHidden,
           showing_->adUnitId);
    showing_.reset();
}

void AdNetwork::DisplayFailed(AdFormat format, const std::string& adUnitId, AdError error) {
    Notify(format == AdFormat::Rewarded ? events_.RewardedDisplayFailed : events_.InterstitialDisplayFailed,
           adUnitId, error);
}

bool AdNetwork::Close() {
    // An interstitial must run out its countdown; a rewarded ad may close early, forfeiting a
    // reward not yet earned.
    if (!showing_ || (showing_->format == AdFormat::Interstitial && !showing_->countdownOver)) return false;
    Hide();
    return true;
}

bool AdNetwork::Complete() {
    if (!showing_) return false;
    if (showing_->format == AdFormat::Rewarded) EarnReward();
    Hide();
    return true;
}

bool AdNetwork::Skip() {
    if (!showing_) return false;
    Hide();
    return true;
}

bool AdNetwork::Fail() {
    if (!showing_) return false;
    const Showing ended = std::move(*showing_);
    showing_.reset();
    DisplayFailed(ended.format, ended.adUnitId, {AdError::kDisplayFailed, "Display failed"});
    return true;
}

std::optional<AdOverlayView> AdNetwork::Overlay() const {
    if (!showing_) return std::nullopt;
    AdOverlayView view;
    view.format = showing_->format;
    // A frame can overshoot the end: endsAt 12.0 at time 12.5 gives 0, not -0.5.
    view.secondsLeft = std::max(0.0, showing_->endsAt - dispatcher_.Now());
    view.canClose = showing_->format == AdFormat::Rewarded || showing_->countdownOver;
    view.rewardEarned = showing_->rewardEarned;
    return view;
}

void AdNetwork::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // Creating again moves the banner but keeps its color and visibility.
    Banner& banner = banners_[adUnitId];
    banner.created = true;
    banner.position = position;
}

void AdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, std::uint32_t rgba) {
    banners_[adUnitId].color = rgba;
}

void AdNetwork::ShowBanner(const std::string& adUnitId) { banners_[adUnitId].visible = true; }
void AdNetwork::HideBanner(const std::string& adUnitId) { banners_[adUnitId].visible = false; }

std::vector<BannerView> AdNetwork::Banners() const {
    std::vector<BannerView> out;
    // Showing or coloring a unit before CreateBanner makes an entry too, which stays unlisted
    // until created.
    for (const auto& [unit, banner] : banners_)
        if (banner.created && banner.visible) out.push_back({unit, banner.position, banner.color});
    return out;
}

}  // namespace Platform
