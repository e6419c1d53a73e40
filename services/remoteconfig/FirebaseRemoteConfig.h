#pragma once
#include <memory>

#include "platform/sdk/remoteconfig/RemoteConfigTypes.h"
#include "services/remoteconfig/IRemoteConfig.h"

namespace Platform {
class RemoteConfigSdk;
}

namespace Tamsort::RemoteConfig {

class RemoteConfigManager;

// The remote configuration back-end over the service's SDK: dependency check, defaults, one fetch with
// activation, and typed reads.
class FirebaseRemoteConfig : public IRemoteConfig {
public:
    static constexpr std::uint64_t kFetchTimeoutMs = 5000;
    static constexpr std::uint64_t kMinimumFetchIntervalMs = 3000;

    FirebaseRemoteConfig(RemoteConfigManager& manager, Platform::RemoteConfigSdk& sdk);

    void Init() override;
    std::optional<std::int32_t> GetIntValue(std::string_view key) override;
    std::string GetStringValue(std::string_view key) override;
    std::optional<bool> GetBoolValue(std::string_view key) override;

private:
    void InitializeFirebase();
    void GetRemoteConfig();
    void FetchComplete(Platform::TaskStatus task);
    // Wraps a completion so that it does nothing once this back-end is gone.
    template <class F>
    auto WhileAlive(F f);

    Platform::DependencyStatus dependencyStatus = Platform::DependencyStatus::UnavailableOther;
    bool isFirebaseInitialized = false;
    RemoteConfigManager& remoteConfigManager;
    Platform::RemoteConfigSdk& sdk_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Tamsort::RemoteConfig
