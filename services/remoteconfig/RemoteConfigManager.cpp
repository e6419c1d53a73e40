/*
 * Serves typed parameter values, starting from the defaults and replacing them when the service
 * answers in time. Init loads the defaults and starts the back-end, and Update then counts the
 * waiting time. An answer, an unusable service and a time-out all end in FinishFetch; each path
 * first checks isFetchFinished, so only the first to arrive takes effect. The getters read the
 * dictionary through Find, whether it holds defaults or fetched values.
 */
#include "services/remoteconfig/RemoteConfigManager.h"

#include <string>

#include "core/events/EventManager.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/sdk/SdkHost.h"
#include "platform/util/Log.h"
#include "services/remoteconfig/FirebaseRemoteConfig.h"

namespace Tamsort::RemoteConfig {

void RemoteConfigManager::Init() {
    Platform::SdkHost& sdk = Platform::Engine::Current().System<Platform::SdkHost>();
    remoteConfigModule = std::make_unique<FirebaseRemoteConfig>(*this, sdk.remoteConfig());
    remoteConfigData.SetDefaultValue();
    // With fetching switched off, start-up never waits.
    IsFetchedSuccess = !isRemoteConfig;
    isFetchFinished = !isRemoteConfig;
    // Started last, so a report made from inside this call finds the defaults and flags in place.
    // Loading the defaults afterwards would overwrite fetched values.
    remoteConfigModule->Init();
}

void RemoteConfigManager::Update() {
    if (isFetchFinished) return;
    // Unscaled time goes on counting while the game's time scale is 0.
    waitedSeconds += Platform::Time::unscaledDeltaTime();
    // Reaching the limit exactly is enough: with 8 s and frames of 0.5 s, the 16th update ends the
    // wait.
    if (waitedSeconds < fetchTimeLimitSeconds) return;
    Platform::Log::Warning("REMOTE CONFIG : no answer from the service in " + std::to_string(fetchTimeLimitSeconds) +
                           " s; the defaults stand");
    FinishFetch();
}

template <class T>
const T* RemoteConfigManager::Find(std::string_view key, const char* typeName) {
    // The map's std::less<> lets a string_view be looked up without building a string.
    const auto found = remoteConfigData.RemoteConfigDict.find(key);
    if (found == remoteConfigData.RemoteConfigDict.end()) {
        Platform::Log::Error("REMOTE CONFIG : cannot find parameter : " + std::string(key));
        return nullptr;
    }
    // Nothing is converted: an INT parameter holding 1 that is asked for as a bool gives null
    // here, and so the caller's default. The pointer leads into the dictionary, so the getters
    // copy the value at once.
    const T* value = std::get_if<T>(&found->second);
    if (!value) Platform::Log::Error("REMOTE CONFIG : parameter " + std::string(key) + " is not " + typeName);
    return value;
}

int RemoteConfigManager::GetInt(std::string_view remoteParam, int defaultValue) {
    const int* value = Find<int>(remoteParam, "an int");
    return value ? *value : defaultValue;
}

bool RemoteConfigManager::GetBool(std::string_view remoteParam, bool defaultValue) {
    const bool* value = Find<bool>(remoteParam, "a bool");
    return value ? *value : defaultValue;
}

std::string RemoteConfigManager::GetString(std::string_view remoteParam) {
    const std::string* value = Find<std::string>(remoteParam, "a string");
    // A key that holds another type also ends as empty text, after Find has logged the mismatch.
    return value ? *value : std::string();
}

void RemoteConfigManager::OnRemoteConfigFetched() {
    // Late values are dropped, so parameters the game has already read do not change under it.
    if (isFetchFinished) {
        Platform::Log::Warning("REMOTE CONFIG : the fetch ended after start-up went on without it; its values are "
                               "not used");
        return;
    }
    // All entries are read before the event goes out, so its listeners see the final values.
    for (RemoteConfigEntry& entry : remoteConfigData.RemoteConfigList) ReadFromService(entry);
    FinishFetch();
}

// A value the service cannot give as the entry's type leaves the entry as it was (the asset's default) and the
// other entries are still read.
void RemoteConfigManager::ReadFromService(RemoteConfigEntry& entry) {
    auto& dict = remoteConfigData.RemoteConfigDict;
    auto keep = [&](const char* typeName) {
        Platform::Log::Warning("REMOTE CONFIG : the remote value of " + entry.key + " is not " + typeName +
                               "; it keeps its default");
    };
    switch (entry.type) {
        case RemoteConfigType::BOOL:
            // A readable value goes to both the entry's text and the dictionary; otherwise both
            // stay as SetDefaultValue left them.
            if (const auto v = remoteConfigModule->GetBoolValue(entry.key)) {
                entry.SetValue(*v);
                dict.insert_or_assign(entry.key, *v);
            } else {
                keep("a bool");
            }
            break;
        case RemoteConfigType::INT:
            if (const auto v = remoteConfigModule->GetIntValue(entry.key)) {
                entry.SetValue(static_cast<int>(*v));
                dict.insert_or_assign(entry.key, static_cast<int>(*v));
            } else {
                keep("a 32-bit integer");
            }
            break;
        case RemoteConfigType::STRING: {
            // A string read has no "nothing" answer, so whatever comes back replaces the default,
            // empty text included.
            std::string v = remoteConfigModule->GetStringValue(entry.key);
            entry.SetValue(v);
            dict.insert_or_assign(entry.key, std::move(v));
            break;
        }
    }
    // Logged in either case; after a refused value this shows the default still in force.
    Platform::Log::Info("<color=cyan>" + entry.key + " = " + entry.value + "</color>");
}

void RemoteConfigManager::OnRemoteConfigUnavailable() {
    if (isFetchFinished) return;
    Platform::Log::Warning("REMOTE CONFIG : the service cannot be used; the defaults stand");
    FinishFetch();
}

void RemoteConfigManager::FinishFetch() {
    // Set before the event is raised, so a listener that asks IsFetchFinished() from its handler
    // gets true.
    isFetchFinished = true;
    Core::Runtime::EventManager::Instance().Raise(_remoteConfigFetchedEvent);
}

}  // namespace Tamsort::RemoteConfig
