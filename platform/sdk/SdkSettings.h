#pragma once
#include <filesystem>

#include "platform/sdk/ads/AdTypes.h"
#include "platform/sdk/analytics/FacebookSdk.h"
#include "platform/sdk/attribution/AttributionTypes.h"
#include "platform/sdk/remoteconfig/RemoteConfigTypes.h"

namespace Platform {

// How the local stand-ins for the outside services behave. The defaults give a working game: ads fill,
// every service answers within a second or two.
struct SdkSettings {
    bool online = true;  // the device's internet reachability, for the ad network and attribution
    AdNetworkSettings ads;
    FacebookSdkSettings facebook;
    RemoteConfigSdkSettings remoteConfig;
    AttributionSdkSettings attribution;
    std::filesystem::path analyticsFile;  // empty: analytics.sqlite3 in the data directory

    // sdk_settings.json in the data directory.
    static std::filesystem::path DefaultFile();
    // Reads the settings a file overrides; a missing file gives the defaults, and a malformed file or field
    // is logged by name and leaves the defaults in its place.
    static SdkSettings Load(const std::filesystem::path& file);
};

}  // namespace Platform
