/*
 * Reads the service managers' settings from a JSON file over built-in defaults, then turns them
 * into two templates that build configured game objects. Load starts from a default
 * ServiceSettings and overwrites what the file supplies, one nested object per group.
 * RegisterServiceTemplates gives each factory its own copy of the result, so the settings must be
 * complete before registration: a later change to the caller's object does not reach the
 * templates.
 */
#include "services/ServiceSettings.h"

#include <array>
#include <system_error>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateStore.h"
#include "platform/sdk/SettingsReader.h"
#include "platform/util/Paths.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/tracking/ATTHandler.h"
#include "services/tracking/AdjustTracker.h"
#include "services/tracking/TrackingManager.h"

namespace Tamsort {
namespace {

// Pairs each ad format with its member name in the unit-id objects. A format without a row here is
// not read from the file, so a new one needs a row and a larger array size.
constexpr std::array<std::pair<Ads::AdsType, const char*>, 3> kFormats{{
    {Ads::AdsType::Banner, "Banner"},
    {Ads::AdsType::Interstitial, "Interstitial"},
    {Ads::AdsType::Rewarded, "Rewarded"},
}};

// Starts from the id already in the map, so a member that cannot be read leaves it as it was. With
// only "Banner" given and an empty map, the result has one entry and no blank ones for the other
// two formats.
void ReadUnitIds(const Platform::SettingsReader& ids, Ads::AdUnitIds& out) {
    for (const auto& [format, name] : kFormats) {
        std::string id = out.contains(format) ? out[format] : std::string();
        ids.Read(name, id);
        // An empty string neither adds an entry nor erases an earlier id.
        if (!id.empty()) out[format] = std::move(id);
    }
}

// The match is exact and case-sensitive: "Firebase" is known, "firebase" gives nullopt.
std::optional<Tracking::TrackerType> ParseTrackerType(std::string_view name) {
    if (name == "Firebase") return Tracking::TrackerType::Firebase;
    if (name == "Facebook") return Tracking::TrackerType::Facebook;
    if (name == "GameAnalytic") return Tracking::TrackerType::GameAnalytic;
    return std::nullopt;
}

}  // namespace

std::filesystem::path ServiceSettings::DefaultFile() { return Platform::Paths::AssetsDir() / "data" / "services.json"; }

// A path given in the settings is returned unchanged, not joined to the assets directory.
std::filesystem::path ServiceSettings::RemoteConfigDataFile() const {
    return remoteConfigDataFile.empty() ? Platform::Paths::AssetsDir() / "data" / "RemoteConfigData.json"
                                        : remoteConfigDataFile;
}

ServiceSettings ServiceSettings::Load(const std::filesystem::path& file) {
    ServiceSettings s;
    std::error_code ec;
    // The error_code overload does not throw; a check that fails returns false and so counts as a
    // missing file.
    if (!std::filesystem::exists(file, ec)) return s;
    const Platform::Json json = Platform::LoadJsonFile(file);
    // An array or a bare number is valid JSON too, so the kind is checked before any member is
    // looked up.
    if (!json.is_object()) throw Platform::JsonFileError(file.string() + ": the settings must be a JSON object");
    const Platform::SettingsReader root(json, file.string() + ": ");

    const Platform::SettingsReader ads = root.Child("ads");
    ads.Read("maxSdkKey", s.maxSdkKey);
    ReadUnitIds(ads.Child("androidUnitIds"), s.androidUnitIds);
    ReadUnitIds(ads.Child("iosUnitIds"), s.iosUnitIds);
    ads.Read("isFakeAds", s.isFakeAds);

    root.Child("tracking").ReadWords("trackerTypes", s.trackerTypes, ParseTrackerType);
    const Platform::SettingsReader adjust = root.Child("adjust");
    adjust.Read("globalAppToken_Android", s.adjustAppTokenAndroid);
    adjust.Read("globalAppToken_iOS", s.adjustAppTokenIos);
    adjust.Read("chineseAppToken", s.adjustChineseAppToken);
    adjust.ReadWord("environment", s.adjustEnvironment, Platform::ParseAdjustEnvironment);
    adjust.ReadWord("logLevel", s.adjustLogLevel, Platform::ParseAdjustLogLevel);

    const Platform::SettingsReader remote = root.Child("remoteConfig");
    remote.Read("isRemoteConfig", s.isRemoteConfig);
    remote.Read("fetchTimeLimitSeconds", s.fetchTimeLimitSeconds);
    remote.Read("dataFile", s.remoteConfigDataFile);
    return s;
}

void RegisterServiceTemplates(Platform::TemplateStore& store, const ServiceSettings& settings) {
    // Captured by value because the factory runs later, when the caller's settings may be gone.
    store.Register("FirebaseManager", [settings] {
        // Loaded before the object is created, so an exception here leaves no half-built object
        // behind.
        RemoteConfig::RemoteConfigData parameters =
            RemoteConfig::RemoteConfigData::Load(settings.RemoteConfigDataFile());
        Platform::GameObject* object = Platform::GameObject::Create("FirebaseManager");
        auto* remote = object->AddComponent<RemoteConfig::RemoteConfigManager>();
        remote->isRemoteConfig = settings.isRemoteConfig;
        remote->fetchTimeLimitSeconds = settings.fetchTimeLimitSeconds;
        remote->remoteConfigData = std::move(parameters);
        return object;
    });
    // The name must equal the one in AdManager's kSingletonAttribute, spelling included.
    store.Register("AdManger", [settings] {
        Platform::GameObject* object = Platform::GameObject::Create("AdManger");
        object->AddComponent<Tracking::TrackingManager>()->trackerTypes = settings.trackerTypes;
        auto* ads = object->AddComponent<Ads::AdManager>();
        // AdManager::Init hands the key and both id maps to the module, so they must be set before
        // it runs.
        ads->maxSdkKey = settings.maxSdkKey;
        ads->AndroidUnitId = settings.androidUnitIds;
        ads->SetIosUnitId(settings.iosUnitIds);
        ads->isFakeAds = settings.isFakeAds;
        auto* adjust = object->AddComponent<Tracking::AdjustTracker>();
        adjust->globalAppToken_Android = settings.adjustAppTokenAndroid;
        adjust->globalAppToken_iOS = settings.adjustAppTokenIos;
        adjust->chineseAppToken = settings.adjustChineseAppToken;
        adjust->environment = settings.adjustEnvironment;
        adjust->logLevel = settings.adjustLogLevel;
        object->AddComponent<Tracking::ATTHandler>();
        return object;
    });
}

}  // namespace Tamsort
