#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/singleton/Singleton.h"
#include "services/ads/AdsTypes.h"
#include "services/ads/IAdsModule.h"

namespace Tamsort::Ads {

// The one door of game code to ads: decides whether an ad may be shown (interstitial pacing, fake ads, the
// interstitial in place of a missing rewarded video), asks the ad module to show it, and announces the start
// and the end of every interstitial and rewarded ad on the bus.
//
// Pacing is measured on the monotonic clock, so changing the device's time neither blocks nor frees ads.
class AdManager : public Core::Runtime::SerializedSingleton<AdManager> {
public:
    static constexpr Core::Runtime::SingletonAttribute kSingletonAttribute{"AdManger", true};

    // Settings of the scene object.
    bool shouldShowBanner = true;
    bool shouldShowInter = true;
    bool isFakeAds = false;  // no real ads: rewarded requests succeed at once, interstitial requests are skipped
    float checkLoadAdsInterval = 10.0f;
    AdUnitIds AndroidUnitId;
    AdUnitIds IOSUnitId;
    std::string maxSdkKey;  // the mediation SDK key, a build setting handed to the module

    // Pacing configuration (SetAdsConfig).
    bool isUserClassified = true;
    bool isResetInterAfterReward = true;
    float interAdsIntervalFreeUserTime = 30.0f;
    float interAdsIntervalTime = 45.0f;
    float interAfterRewardTime = 45.0f;
    bool isShowInterWhenNoReward = true;
    bool isResetInterAfterFinished = false;

    const AdUnitIds& IosUnitId() const { return IOSUnitId; }
    void SetIosUnitId(AdUnitIds ids) { IOSUnitId = std::move(ids); }

    void SetAdsConfig(bool _isShowBanner, bool _isUserClassified, bool _isResetInterAfterReward, bool _shoulShowInter,
                      bool _isShowInterWhenNoReward, bool _isResetInterAfterFinished,
                      float _interAdsIntervalFreeUserTime, float _interAdsIntervalTime, float _interAfterRewardTime);
    void ShowBanner(BannerPos bannerPos);
    void HideBanner(BannerPos bannerPos);
    void SetShouldShowBanner(bool shouldShow) { shouldShowBanner = shouldShow; }
    void SetShouldShowInter(bool shouldShow) { shouldShowInter = shouldShow; }

    // Shows an interstitial if pacing allows. closeCallback (may be empty) runs exactly once: at once when no
    // interstitial is shown, else when it ends.
    void ShowInterstitialAds(AdCallback closeCallback);
    // True when a video (or the interstitial in its place) was started, or fake ads granted the reward at once.
    // closeRewardCallback runs only when the reward is earned; skipRewardCallback (may be empty) when it is not.
    bool ShowRewardedVideo(AdCallback closeRewardCallback, AdCallback skipRewardCallback = {},
                           std::string_view placement = {});
    bool IsRewardedVideoLoaded() const;
    void SetNextInterTime(float _nextInterTime) { nextInterTime = _nextInterTime; }

    // Called by the module.
    void ResetAdsParameter();
    void OnInterStarted();
    void OnInterClosed();
    void OnRewardedStarted();
    void OnRewardedClosed();

    // Replaces the module (a test's, or none) and the clock pacing reads, in seconds.
    void SetAdsModule(std::unique_ptr<IAdsModule> module);
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

    float NextInterTime() const { return nextInterTime; }

protected:
    void Init() override;
    void Start() override;
    void Update() override;

private:
    double Now() const { return clock_(); }

    std::unique_ptr<IAdsModule> _adsModule;
    std::function<double()> clock_;
    double lastTimeShowInter = 0.0;  // monotonic seconds
    float loadAdsTimer = 0.0f;
    float nextInterTime = 0.0f;
    AdsStartEvent adsStartEvent;
    AdsCloseEvent adsCloseEvent;
};

}  // namespace Tamsort::Ads
