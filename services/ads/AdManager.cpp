/*
 * Decides whether an ad request reaches the ad module and keeps the pacing of interstitials.
 * Requests pass the setting flags, and for ordinary interstitials the clock, before going to
 * _adsModule; the module reports back through the OnInter and OnRewarded methods, which raise bus
 * events. Pacing rests on two shared values, lastTimeShowInter and nextInterTime, which shows,
 * endings and earned rewards update. Now() needs a clock, which Init supplies unless SetClock has
 * done so.
 */
#include "services/ads/AdManager.h"

#include <utility>

#include "core/events/EventManager.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/sdk/SdkHost.h"
#include "platform/util/Clock.h"
#include "platform/util/Log.h"
#include "services/ads/ApplovinModule.h"

namespace Tamsort::Ads {
namespace {

// Calling an empty std::function throws, so callbacks that may be empty go through here.
void Run(const AdCallback& callback) {
    if (callback) callback();
}

}  // namespace

void AdManager::Init() {
    // A clock set before Init is kept.
    if (!clock_) clock_ = &Platform::Clock::MonotonicSeconds;
    loadAdsTimer = checkLoadAdsInterval;
    Platform::SdkHost& sdk = Platform::Engine::Current().System<Platform::SdkHost>();
    _adsModule = std::make_unique<ApplovinModule>(sdk.ads(), maxSdkKey);
    _adsModule->Init(this, AndroidUnitId, IOSUnitId);
    // The first paced interstitial comes no sooner than nextInterTime after the manager is created.
    lastTimeShowInter = Now();
}

// Overwrites any wait set before Start; an interval configured by then takes effect here.
void AdManager::Start() { nextInterTime = interAdsIntervalTime; }

void AdManager::Update() {
    // Unscaled, so the load check goes on while the game is paused.
    loadAdsTimer -= Platform::Time::unscaledDeltaTime();
    if (loadAdsTimer > 0.0f) return;
    // Set back to the full interval rather than added to, so a long stall causes one check, not a
    // burst.
    loadAdsTimer = checkLoadAdsInterval;
    if (_adsModule) _adsModule->CheckLoadAds();
}

void AdManager::SetAdsModule(std::unique_ptr<IAdsModule> module) {
    _adsModule = std::move(module);
    // The assignment above has already destroyed the previous module when the new one is
    // initialised.
    if (_adsModule) _adsModule->Init(this, AndroidUnitId, IOSUnitId);
}

void AdManager::SetAdsConfig(bool _isShowBanner, bool _isUserClassified, bool _isResetInterAfterReward,
                             bool _shoulShowInter, bool _isShowInterWhenNoReward, bool _isResetInterAfterFinished,
                             float _interAdsIntervalFreeUserTime, float _interAdsIntervalTime,
                             float _interAfterRewardTime) {
    shouldShowBanner = _isShowBanner;
    isUserClassified = _isUserClassified;
    isResetInterAfterReward = _isResetInterAfterReward;
    shouldShowInter = _shoulShowInter;
    isShowInterWhenNoReward = _isShowInterWhenNoReward;
    isResetInterAfterFinished = _isResetInterAfterFinished;
    interAdsIntervalFreeUserTime = _interAdsIntervalFreeUserTime;
    // A wait already running keeps its length: nextInterTime takes this value in Start or when an
    // interstitial closes.
    interAdsIntervalTime = _interAdsIntervalTime;
    interAfterRewardTime = _interAfterRewardTime;
    // Comes after the assignments because ShowBanner tests shouldShowBanner.
    if (_isShowBanner) ShowBanner(BannerPos::Bottom);
}

void AdManager::ShowBanner(BannerPos bannerPos) {
    if (shouldShowBanner && _adsModule) _adsModule->ShowBanner(bannerPos);
}

void AdManager::HideBanner(BannerPos bannerPos) {
    if (_adsModule) _adsModule->HideBanner(bannerPos);
}

// The module gets a copy of closeCallback, so the original can still run here when the show is
// refused. The empty failure callback makes closeCallback run on a failed display too. With the
// last show at 100 s and a 45 s wait, a request at 145 s is refused and one at 146 s goes to the
// module.
void AdManager::ShowInterstitialAds(AdCallback closeCallback) {
    if (!shouldShowInter || isFakeAds) return Run(closeCallback);
    // Strictly greater: exactly nextInterTime after the last show is still too soon.
    if (Now() - lastTimeShowInter > nextInterTime && _adsModule && _adsModule->ShowInterAds(closeCallback, {})) {
        lastTimeShowInter = Now();
        return;
    }
    Run(closeCallback);
}

bool AdManager::ShowRewardedVideo(AdCallback closeRewardCallback, AdCallback skipRewardCallback, std::string_view) {
    if (isFakeAds) {
        Run(closeRewardCallback);
        return true;
    }
    if (!_adsModule) {
        Platform::Log::Info("<color=cyan>=>applovinModule is null</color>");
        Run(skipRewardCallback);
        return false;
    }
    if (_adsModule->ShowRewardAds(closeRewardCallback, skipRewardCallback)) return true;
    // No video: a ready interstitial takes its place, outside pacing, and pays the reward when it closes. If it
    // fails to display, the player has seen nothing and is not paid.
    if (isShowInterWhenNoReward && _adsModule->IsInterstitalAdsLoaded() &&
        _adsModule->ShowInterAds(closeRewardCallback, skipRewardCallback ? skipRewardCallback : AdCallback([] {})))
        return true;
    Run(skipRewardCallback);
    return false;
}

// Speaks of the video alone; ShowRewardedVideo may still succeed with an interstitial when this is
// false.
bool AdManager::IsRewardedVideoLoaded() const { return _adsModule && _adsModule->IsRewardAdsLoaded(); }

void AdManager::ResetAdsParameter() {
    if (!isResetInterAfterReward) return;
    // A reward earned at 200 s with a 45 s wait holds paced interstitials back until after 245 s.
    lastTimeShowInter = Now();
    nextInterTime = interAfterRewardTime;
}

void AdManager::OnInterStarted() {
    adsStartEvent.adsType = AdsType::Interstitial;
    Core::Runtime::EventManager::Instance().Raise(adsStartEvent);
}

void AdManager::OnInterClosed() {
    adsCloseEvent.adsType = AdsType::Interstitial;
    if (isResetInterAfterFinished) lastTimeShowInter = Now();
    // Ends the special wait set after a reward. Done before the event is raised, so a listener
    // that asks for an interstitial is judged by the new values.
    nextInterTime = interAdsIntervalTime;
    Core::Runtime::EventManager::Instance().Raise(adsCloseEvent);
}

void AdManager::OnRewardedStarted() {
    adsStartEvent.adsType = AdsType::Rewarded;
    Core::Runtime::EventManager::Instance().Raise(adsStartEvent);
}

// Leaves pacing alone; an earned reward has already changed it through ResetAdsParameter.
void AdManager::OnRewardedClosed() {
    adsCloseEvent.adsType = AdsType::Rewarded;
    Core::Runtime::EventManager::Instance().Raise(adsCloseEvent);
}

}  // namespace Tamsort::Ads
