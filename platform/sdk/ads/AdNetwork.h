#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/ads/AdTypes.h"

namespace Platform {

// The local ad mediation network: initialises and loads each format after a delay, shows interstitials and
// rewarded videos as a full-screen overlay counting down in real time, and a banner strip. Every notification
// arrives on a later frame, and each show ends with exactly one final notification (hidden or display failed);
// a rewarded video reports its reward before it is hidden.
class AdNetwork {
public:
    AdNetwork(SdkDispatcher& dispatcher, AdNetworkSettings settings);

    // Tests and the bot change the behaviour at run time; a change applies to the next load or show.
    AdNetworkSettings& settings() { return settings_; }
    AdNetworkEvents& events() { return events_; }
    // The device's internet reachability.
    bool HasInternet() const { return online_; }
    void SetOnline(bool online) { online_ = online; }

    void SetSdkKey(std::string key);
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }

    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId);
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId);

    // A banner shown before it is created appears as soon as it is.
    void CreateBanner(const std::string& adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& adUnitId, std::uint32_t rgba);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    // Whether a full-screen ad is up.
    bool IsShowing() const { return showing_.has_value(); }
    // What to draw: the full-screen ad, if one is showing, and the visible banners.
    std::optional<AdOverlayView> Overlay() const;
    std::vector<BannerView> Banners() const;

    // The overlay's buttons and the commands of the bot; false when there is no ad they apply to.
    // Close is the close button (refused while an interstitial counts down); closing a rewarded video before
    // its reward is a skip.
    bool Close();
    bool Complete();
    bool Skip();
    bool Fail();

private:
    enum class UnitState : std::uint8_t { Idle, Loading, Ready };
    struct Showing {
        std::uint64_t id;
        AdFormat format;
        std::string adUnitId;
        double endsAt;
        bool countdownOver = false;
        bool rewardEarned = false;
        bool autoComplete = false;
    };
    struct Banner {
        bool created = false;
        bool visible = false;
        BannerPosition position = BannerPosition::BottomCenter;
        std::uint32_t color = 0xFFFFFFFF;
    };
    using UnitKey = std::pair<AdFormat, std::string>;

    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId);
    void OnCountdownOver(std::uint64_t showId);
    void EarnReward();
    void Hide();
    void DisplayFailed(AdFormat format, const std::string& adUnitId, AdError error);
    std::optional<AdOutcome> NextOutcome();
    template <class... Args>
    void Notify(SdkSignal<Args...>& signal, std::type_identity_t<Args>... args);

    SdkDispatcher& dispatcher_;
    AdNetworkSettings settings_;
    AdNetworkEvents events_;
    bool online_ = true;
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<UnitKey, UnitState> units_;
    std::map<std::string, Banner> banners_;
    std::optional<Showing> showing_;
    std::uint64_t nextShowId_ = 1;
    std::size_t scriptPosition_ = 0;
};

}  // namespace Platform
