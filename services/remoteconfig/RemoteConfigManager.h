#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "core/events/GameEvents.h"
#include "core/singleton/Singleton.h"
#include "services/remoteconfig/IRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigData.h"

namespace Tamsort::RemoteConfig {

// Owner of the remote parameters: starts with the asset's defaults, fetches the remote values once at start-up
// and raises RemoteConfigFetched exactly once when the fetch has ended, whatever its outcome: success, failure,
// a failed dependency check, or no answer within fetchTimeLimitSeconds. Start-up code waits for the event or
// reads IsFetchFinished(), so it never waits for ever.
class RemoteConfigManager : public Core::Runtime::Singleton<RemoteConfigManager> {
public:
    static constexpr Core::Runtime::SingletonAttribute kSingletonAttribute{"FirebaseManager", true};
    static constexpr int kExecutionOrder = -5001;

    // Settings of the scene object.
    bool isRemoteConfig = true;
    RemoteConfigData remoteConfigData;
    float fetchTimeLimitSeconds = 8.0f;  // real time; beyond the service's own 5 s fetch time-out

    bool IsFetchedSuccess = false;
    bool IsFetchFinished() const { return isFetchFinished; }

    // The current value of a key; a key that is missing or holds another type answers the caller's default.
    int GetInt(std::string_view remoteParam, int defaultValue);
    bool GetBool(std::string_view remoteParam, bool defaultValue);
    // The empty text for a missing key.
    std::string GetString(std::string_view remoteParam);

    // Called by the back-end: when a fetch has ended, and when the service cannot be used at all.
    void OnRemoteConfigFetched();
    void OnRemoteConfigUnavailable();

protected:
    void Init() override;
    void Update() override;

private:
    template <class T>
    const T* Find(std::string_view key, const char* typeName);
    void ReadFromService(RemoteConfigEntry& entry);
    void FinishFetch();

    Core::Runtime::RemoteConfigFetched _remoteConfigFetchedEvent;
    std::unique_ptr<IRemoteConfig> remoteConfigModule;
    bool isFetchFinished = false;
    float waitedSeconds = 0.0f;
};

}  // namespace Tamsort::RemoteConfig
