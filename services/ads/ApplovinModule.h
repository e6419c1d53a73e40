#pragma once
#include <string>
#include <vector>

#include "platform/sdk/SdkSignal.h"
#include "services/ads/IAdsModule.h"

namespace Platform {
class AdNetwork;
struct AdError;
}  // namespace Platform

namespace Tamsort::Ads {

// The ad module over the mediation SDK. It keeps the callbacks of the one show of each format that is under
// way and takes them out when that show ends, so a notification the SDK repeats finds nothing to run, and an
// answer that comes at once finds this request's callbacks rather than the previous one's.
class ApplovinModule : public IAdsModule {
public:
    ApplovinModule(Platform::AdNetwork& sdk, std::string sdkKey);

    void Init(AdManager* _adManger, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds) override;
    bool IsInterstitalAdsLoaded() override;
    bool ShowInterAds(AdCallback _onInterClosed, AdCallback _onInterFailed) override;
    void InitializeBannerAds() override;
    void ShowBanner(BannerPos bannerPos) override;
    void HideBanner(BannerPos bannerPos) override;
    bool IsRewardAdsLoaded() override;
    bool ShowRewardAds(AdCallback _onRewardClose, AdCallback _onRewardAdSkip) override;
    void CheckLoadAds() override;

private:
    const std::string& Unit(AdsType type) const;
    void LoadInterstitial();
    void OnInterstitialEnded(bool displayed);
    void OnRewardedDisplayFailed();
    void OnRewardedHidden();

    Platform::AdNetwork& sdk_;
    std::string sdkKey_;

    AdCallback onRewardAdsSkip;
    AdCallback onRewardAdsClosed;
    AdCallback onInterAdsClosed;
    AdCallback onInterAdsFailed;
    bool IsRewarded = false;
    bool isInterShowing = false;
    bool isRewardShowing = false;
    AdManager* adManger = nullptr;
    AdUnitIds adsUnitIds;
    std::vector<Platform::SdkConnection> subscriptions_;
};

}  // namespace Tamsort::Ads
