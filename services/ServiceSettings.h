#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/attribution/AttributionTypes.h"
#include "services/ads/IAdsModule.h"
#include "services/tracking/TrackerType.h"

namespace Platform {
class TemplateStore;
}

namespace Tamsort {

// The build's and the start-up scene's settings of the service managers: keys, ad-unit ids and tokens live
// here, never in the code, and are never logged in full.
struct ServiceSettings {
    std::string maxSdkKey;
    Ads::AdUnitIds androidUnitIds;
    Ads::AdUnitIds iosUnitIds;
    bool isFakeAds = false;

    std::vector<Tracking::TrackerType> trackerTypes{Tracking::TrackerType::Firebase, Tracking::TrackerType::Facebook,
                                                    Tracking::TrackerType::GameAnalytic};
    std::string adjustAppTokenAndroid;
    std::string adjustAppTokenIos;
    std::string adjustChineseAppToken;
    Platform::AdjustEnvironment adjustEnvironment = Platform::AdjustEnvironment::Sandbox;
    Platform::AdjustLogLevel adjustLogLevel = Platform::AdjustLogLevel::Info;

    bool isRemoteConfig = true;
    float fetchTimeLimitSeconds = 8.0f;
    std::filesystem::path remoteConfigDataFile;  // empty: RemoteConfigData.json among the data assets

    // The remote parameters' data asset these settings name.
    std::filesystem::path RemoteConfigDataFile() const;

    // services.json among the data assets.
    static std::filesystem::path DefaultFile();
    // A missing file gives the defaults; a member of the wrong kind is logged by name and keeps its default. A
    // file that is not a JSON object is a build fault: Platform::JsonFileError names it.
    static ServiceSettings Load(const std::filesystem::path& file);
};

// Registers the templates the service singletons are created from, as their attributes name them:
// "FirebaseManager" holds the RemoteConfigManager; "AdManger" holds the TrackingManager and the AdManager, with
// the attribution and tracking-permission components beside them. Building "FirebaseManager" reads the
// remote parameters' data asset and stops start-up (Platform::JsonFileError) when it is malformed.
void RegisterServiceTemplates(Platform::TemplateStore& store, const ServiceSettings& settings);

}  // namespace Tamsort
