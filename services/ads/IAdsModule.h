#pragma once
#include <map>
#include <string>

#include "services/ads/AdsTypes.h"

namespace Tamsort::Ads {

class AdManager;

using AdUnitIds = std::map<AdsType, std::string>;

// An ad network as the ad manager uses it. Each show's callbacks run exactly once, when that ad ends.
class IAdsModule {
public:
    virtual ~IAdsModule() = default;

    virtual void Init(AdManager* _adManger, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds) = 0;
    virtual bool IsInterstitalAdsLoaded() = 0;
    // _onInterFailed runs in place of _onInterClosed when the interstitial fails to display; when it is empty,
    // _onInterClosed runs in either case.
    virtual bool ShowInterAds(AdCallback _onInterClosed, AdCallback _onInterFailed) = 0;
    virtual void InitializeBannerAds() = 0;
    virtual void ShowBanner(BannerPos bannerPos) = 0;
    virtual void HideBanner(BannerPos bannerPos) = 0;
    virtual bool IsRewardAdsLoaded() = 0;
    virtual bool ShowRewardAds(AdCallback _onRewardClose, AdCallback _onRewardAdSkip) = 0;
    virtual void CheckLoadAds() = 0;
};

}  // namespace Tamsort::Ads
