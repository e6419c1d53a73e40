/*
 * Overlays a JSON file on the default settings. Load returns the defaults untouched when the file
 * is absent, fails to load or is not an object; otherwise a reader per section copies the members
 * it finds, so a partial file overrides just what it names. Word-valued members go through parse
 * functions that return nothing for an unknown word.
 */
#include "platform/sdk/SdkSettings.h"

#include <system_error>

#include "platform/sdk/SettingsReader.h"
#include "platform/util/Json.h"
#include "platform/util/Log.h"
#include "platform/util/Paths.h"

namespace Platform {
namespace {

// Matching is exact, so "Skip" is unknown; the empty result makes the reader log a warning and
// keep the field as it was.
std::optional<AdOutcome> ParseAdOutcome(std::string_view word) {
    if (word == "complete") return AdOutcome::Complete;
    if (word == "skip") return AdOutcome::Skip;
    if (word == "fail") return AdOutcome::Fail;
    return std::nullopt;
}

}  // namespace

std::filesystem::path SdkSettings::DefaultFile() { return Paths::DataDir() / "sdk_settings.json"; }

SdkSettings SdkSettings::Load(const std::filesystem::path& file) {
    SdkSettings settings;
    std::error_code ec;
    // With the error_code overload a failed lookup does not throw; it counts as a missing file.
    if (!std::filesystem::exists(file, ec)) return settings;
    Json json;
    try {
        json = LoadJsonFile(file);
    } catch (const JsonFileError& e) {
        Log::Error(std::string("SDK settings: ") + e.what() + "; the defaults are used");
        return settings;
    }
    if (!json.is_object()) {
        Log::Error("SDK settings: " + file.string() + " is not a JSON object; the defaults are used");
        return settings;
    }
    // The readers hold references into json, so it must outlive them. A text value for
    // loadDelaySeconds is logged as "SDK settings: ads.loadDelaySeconds must be a number".
    const SettingsReader root(json, "SDK settings: ");
    root.Read("online", settings.online);
    root.Read("analyticsFile", settings.analyticsFile);

    const SettingsReader ads = root.Child("ads");
    AdNetworkSettings& a = settings.ads;
    ads.Read("initDelaySeconds", a.initDelaySeconds);
    ads.Read("loadDelaySeconds", a.loadDelaySeconds);
    ads.Read("noFill", a.noFill);
    ads.Read("failToDisplay", a.failToDisplay);
    ads.Read("interstitialSeconds", a.interstitialSeconds);
    ads.Read("rewardedSeconds", a.rewardedSeconds);
    ads.Read("revenuePerImpression", a.revenuePerImpression);
    // One unknown word rejects the whole list, so a script is never applied in part.
    ads.ReadWords("script", a.script, ParseAdOutcome);
    ads.ReadWord("autoOutcome", a.autoOutcome, ParseAdOutcome);

    const SettingsReader facebook = root.Child("facebook");
    facebook.Read("initDelaySeconds", settings.facebook.initDelaySeconds);
    facebook.Read("initFails", settings.facebook.initFails);

    const SettingsReader remote = root.Child("remoteConfig");
    RemoteConfigSdkSettings& r = settings.remoteConfig;
    remote.Read("file", r.file);
    remote.ReadWord("dependencyStatus", r.dependencyStatus, ParseDependencyStatus);
    remote.Read("dependencyCheckSeconds", r.dependencyCheckSeconds);
    remote.Read("fetchSeconds", r.fetchSeconds);
    remote.ReadWord("fault", r.fault, ParseFetchFault);

    const SettingsReader attribution = root.Child("attribution");
    attribution.Read("responseDelaySeconds", settings.attribution.responseDelaySeconds);
    attribution.Read("deferredDeeplink", settings.attribution.deferredDeeplink);
    return settings;
}

}  // namespace Platform
