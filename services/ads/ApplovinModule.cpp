/*
 * Drives the mediation SDK for banners, interstitials and rewarded videos, and turns its signals
 * into one ending per show. Init picks the unit ids, connects the handlers and starts the SDK,
 * whose ready signal creates the banner and requests the first ads. A show stores its callbacks
 * and sets a showing flag; the hidden or display-failed signal clears both, runs the callback that
 * applies and tells the manager. Init must come before any show, since it sets the manager pointer
 * and the ids.
 */
#include "services/ads/ApplovinModule.h"

#include <utility>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#include "platform/sdk/ads/AdNetwork.h"
#include "platform/util/Log.h"
#include "services/ads/AdManager.h"

namespace Tamsort::Ads {
namespace {

#if defined(TARGET_OS_IOS) && TARGET_OS_IOS
constexpr bool kIsIos = true;
#else
// Builds for anything but iOS, desktop ones included, use the Android unit ids.
constexpr bool kIsIos = false;
#endif

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Takes the callback by value, so it stays alive while it runs even if it starts a show that
// overwrites the members.
void Run(AdCallback callback) {
    if (callback) callback();
}

}  // namespace

ApplovinModule::ApplovinModule(Platform::AdNetwork& sdk, std::string sdkKey) : sdk_(sdk), sdkKey_(std::move(sdkKey)) {}

// Returns a reference, so a format without an id needs a string that outlives the call. References
// into the map hold until Init replaces it.
const std::string& ApplovinModule::Unit(AdsType type) const {
    static const std::string kNone;
    const auto found = adsUnitIds.find(type);
    return found == adsUnitIds.end() ? kNone : found->second;
}

void ApplovinModule::Init(AdManager* _adManger, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds) {
    adManger = _adManger;
    adsUnitIds = kIsIos ? iosUnitIds : androidUnitIds;
    // A repeated Init drops the earlier connections first, so the list holds one set of handlers.
    subscriptions_.clear();

    auto& events = sdk_.events();
    // Connected before InitializeSdk, so a ready signal sent during that call is still heard.
    subscriptions_.push_back(events.SdkInitialized.Connect([this] {
        InitializeBannerAds();
        LoadInterstitial();
        sdk_.LoadRewardedAd(Unit(AdsType::Rewarded));
    }));
    sdk_.SetSdkKey(sdkKey_);
    sdk_.InitializeSdk();

    using UnitId = const std::string&;
    using Error = const Platform::AdError&;
    subscriptions_.push_back(
        events.InterstitialLoaded.Connect([](UnitId) { Platform::Log::Warning("OnInterstitial Loaded "); }));
    subscriptions_.push_back(
        events.InterstitialLoadFailed.Connect([](UnitId, Error) { Platform::Log::Warning("OnInterstitial Failed"); }));
    subscriptions_.push_back(events.InterstitialDisplayFailed.Connect([this](UnitId, Error) {
        Platform::Log::Warning("OnInterstitial Failed To Displayed");
        OnInterstitialEnded(false);
    }));
    subscriptions_.push_back(events.InterstitialHidden.Connect([this](UnitId) {
        Platform::Log::Info("Applovin Inter Closed");
        OnInterstitialEnded(true);
    }));
    subscriptions_.push_back(
        events.RewardedLoadFailed.Connect([](UnitId, Error) { Platform::Log::Warning("OnRewardedAdFailedEvent"); }));
    subscriptions_.push_back(events.RewardedDisplayFailed.Connect([this](UnitId, Error) {
        Platform::Log::Warning("OnRewardedAd Failed To Display");
        OnRewardedDisplayFailed();
    }));
    subscriptions_.push_back(events.RewardedHidden.Connect([this](UnitId) {
        Platform::Log::Info("Applovin reward Closed");
        OnRewardedHidden();
    }));
    // The reward is only noted here and paid in OnRewardedHidden, once the video has closed. With
    // no video under way the signal is ignored.
    subscriptions_.push_back(events.RewardedReceivedReward.Connect([this](UnitId) {
        if (isRewardShowing) IsRewarded = true;
    }));
}

// The load-failed handlers only log, so this periodic call is what asks again. It also fetches the
// next ad after one has been used.
void ApplovinModule::CheckLoadAds() {
    if (!sdk_.IsInterstitialReady(Unit(AdsType::Interstitial)) && sdk_.HasInternet()) LoadInterstitial();
    if (!sdk_.IsRewardedAdReady(Unit(AdsType::Rewarded)) && sdk_.HasInternet())
        sdk_.LoadRewardedAd(Unit(AdsType::Rewarded));
}

void ApplovinModule::LoadInterstitial() {
    Platform::Log::Info("Applovin Load Inter");
    sdk_.LoadInterstitial(Unit(AdsType::Interstitial));
}

bool ApplovinModule::IsInterstitalAdsLoaded() { return sdk_.IsInterstitialReady(Unit(AdsType::Interstitial)); }

bool ApplovinModule::ShowInterAds(AdCallback _onInterClosed, AdCallback _onInterFailed) {
    Platform::Log::Info("Show Inter");
    // Returns before the members are written, so a refused request does not disturb the callbacks
    // already stored.
    if (!sdk_.IsInterstitialReady(Unit(AdsType::Interstitial))) return false;
    // Kept before the show, so that an ending reported at once finds them.
    onInterAdsClosed = std::move(_onInterClosed);
    onInterAdsFailed = std::move(_onInterFailed);
    // Must be set before the SDK call: OnInterstitialEnded ignores an ending that arrives while it
    // is false.
    isInterShowing = true;
    sdk_.ShowInterstitial(Unit(AdsType::Interstitial));
    adManger->OnInterStarted();
    return true;
}

// An ending with no show under way (the SDK repeating itself) changes nothing.
void ApplovinModule::OnInterstitialEnded(bool displayed) {
    if (!isInterShowing) return;
    isInterShowing = false;
    // Both members are emptied before either callback runs, so a callback that starts another show
    // can store new ones without losing them afterwards.
    AdCallback closed = std::exchange(onInterAdsClosed, nullptr);
    AdCallback failed = std::exchange(onInterAdsFailed, nullptr);
    // The failure callback runs only when the display failed and one was given; a failed display
    // without one runs the close callback, as a normal close does.
    Run(!displayed && failed ? std::move(failed) : std::move(closed));
    // Told last, so the caller's callback runs before the manager changes its pacing and raises
    // the close event.
    adManger->OnInterClosed();
}

void ApplovinModule::InitializeBannerAds() {
    sdk_.CreateBanner(Unit(AdsType::Banner), Platform::BannerPosition::BottomCenter);
    sdk_.SetBannerBackgroundColor(Unit(AdsType::Banner), kWhite);
}

// The banner stays where it was created, at the bottom centre, whichever position is asked.
void ApplovinModule::ShowBanner(BannerPos bannerPos) {
    if (bannerPos == BannerPos::Top || bannerPos == BannerPos::Bottom) sdk_.ShowBanner(Unit(AdsType::Banner));
}

void ApplovinModule::HideBanner(BannerPos bannerPos) {
    if (bannerPos == BannerPos::Top || bannerPos == BannerPos::Bottom) sdk_.HideBanner(Unit(AdsType::Banner));
}

bool ApplovinModule::IsRewardAdsLoaded() { return sdk_.IsRewardedAdReady(Unit(AdsType::Rewarded)); }

bool ApplovinModule::ShowRewardAds(AdCallback _onRewardClose, AdCallback _onRewardAdSkip) {
    Platform::Log::Info("Show Reward");
    if (!sdk_.IsRewardedAdReady(Unit(AdsType::Rewarded))) return false;
    // Clears what an earlier video left, so this one starts unearned.
    IsRewarded = false;
    onRewardAdsSkip = std::move(_onRewardAdSkip);
    onRewardAdsClosed = std::move(_onRewardClose);
    isRewardShowing = true;
    // Announced before the SDK call, so listeners hear the start before the end even if the SDK
    // reports a failure at once.
    adManger->OnRewardedStarted();
    sdk_.ShowRewardedAd(Unit(AdsType::Rewarded));
    return true;
}

// A video that never played earns nothing: the player is told it was skipped.
void ApplovinModule::OnRewardedDisplayFailed() {
    if (!isRewardShowing) return;
    isRewardShowing = false;
    // Dropped without being run, which also releases whatever the reward callback captured.
    onRewardAdsClosed = nullptr;
    Run(std::exchange(onRewardAdsSkip, nullptr));
    adManger->OnRewardedClosed();
}

void ApplovinModule::OnRewardedHidden() {
    if (!isRewardShowing) return;
    isRewardShowing = false;
    AdCallback reward = std::exchange(onRewardAdsClosed, nullptr);
    AdCallback skip = std::exchange(onRewardAdsSkip, nullptr);
    // Reads and clears the flag in one step, so one reward signal pays for one video at most.
    if (std::exchange(IsRewarded, false)) {
        // Comes before the reward callback, so an interstitial requested inside that callback
        // already meets the wait after a reward.
        adManger->ResetAdsParameter();
        Run(std::move(reward));
    } else {
        Run(std::move(skip));
    }
    adManger->OnRewardedClosed();
}

}  // namespace Tamsort::Ads
