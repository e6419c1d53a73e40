#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/remoteconfig/RemoteConfigTypes.h"

namespace Platform {

class SdkDispatcher;

// The parameters of a remote configuration text, each value as text; nullopt when the text is not a JSON
// object. A member of another kind is left out with a warning naming it and `source`.
std::optional<std::map<std::string, std::string>> ReadRemoteValues(std::string_view text, const std::string& source);

// The remote configuration service, served from a JSON file: a flat object whose members are the parameters
// (strings, numbers and bools, all kept as text as the service keeps them). A missing or malformed file makes
// the fetch fail; a member of another kind is left out with a warning naming it, so that parameter keeps its
// default. Every completion comes on a later frame on the main thread.
class RemoteConfigSdk {
public:
    RemoteConfigSdk(SdkDispatcher& dispatcher, RemoteConfigSdkSettings settings);

    RemoteConfigSdkSettings& settings() { return settings_; }
    std::filesystem::path File() const;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);

    void SetConfigSettings(ConfigSettings settings) { configSettings_ = settings; }
    const ConfigSettings& configSettings() const { return configSettings_; }
    void SetDefaults(std::vector<std::pair<std::string, std::string>> defaults);

    // Fetches the remote values (not yet visible to GetValue); `done` hears how the task ended and Info()
    // tells the outcome. A fetch that takes longer than the fetch time-out fails at the time-out.
    void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done);
    const ConfigInfo& Info() const { return info_; }
    // Makes the last fetched values the active ones at once; `done` hears whether anything changed.
    void ActivateAsync(std::function<void(bool)> done = {});

    // The active remote value, else the default, else an empty static value.
    ConfigValue GetValue(const std::string& key) const;

private:
    struct FetchResult {
        TaskStatus task;
        ConfigInfo info;
        std::map<std::string, std::string> values;
    };
    FetchResult Fetch() const;
    FetchResult Failure(FetchFailureReason reason, TaskStatus task) const;
    FetchResult ReadFile() const;

    SdkDispatcher& dispatcher_;
    RemoteConfigSdkSettings settings_;
    ConfigSettings configSettings_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    ConfigInfo info_;
};

}  // namespace Platform
