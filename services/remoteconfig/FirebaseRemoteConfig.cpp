/*
 * Brings up remote configuration as a chain of asynchronous steps and then answers typed reads.
 * Init checks the SDK's dependencies, InitializeFirebase installs the asset's defaults, and
 * GetRemoteConfig fetches if the manager's isRemoteConfig is on; with it off the chain stops at
 * the defaults. FetchComplete activates the fetched values and reports to the manager, while a
 * failed dependency check reports to it directly. The getters read from the SDK and keep no copy
 * here.
 */
#include "services/remoteconfig/FirebaseRemoteConfig.h"

#include <chrono>
#include <ctime>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/remoteconfig/RemoteConfigSdk.h"
#include "platform/util/Clock.h"
#include "platform/util/Log.h"
#include "services/remoteconfig/RemoteConfigManager.h"

namespace Tamsort::RemoteConfig {
namespace {

using Platform::Log;

// A service time (seconds since 1970) as local date and time.
std::string LocalTimeText(double seconds) {
    // Goes through a double-based duration to keep fractions until the cast to the clock's own
    // tick. Zero shown in a zone two hours ahead of UTC gives 1970-01-01 02:00:00.
    const auto when = Platform::Clock::WallTime(
        std::chrono::duration_cast<Platform::Clock::WallTime::duration>(std::chrono::duration<double>(seconds)));
    const std::tm local = Platform::Clock::LocalTime(when);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

// Both are kept as references, so the manager and the SDK must outlive this object.
FirebaseRemoteConfig::FirebaseRemoteConfig(RemoteConfigManager& manager, Platform::RemoteConfigSdk& sdk)
    : remoteConfigManager(manager), sdk_(sdk) {}

template <class F>
auto FirebaseRemoteConfig::WhileAlive(F f) {
    // Holds a weak pointer, so a waiting completion does not keep the flag alive: alive_ dies with
    // this object and the wrapped call then does nothing. No lock is taken, so destruction must
    // not overlap a completion on another thread.
    return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](auto... args) mutable {
        if (!alive.expired()) f(args...);
    };
}

void FirebaseRemoteConfig::Init() {
    sdk_.CheckAndFixDependenciesAsync(WhileAlive([this](Platform::DependencyStatus status) {
        dependencyStatus = status;
        if (status == Platform::DependencyStatus::Available) return InitializeFirebase();
        Log::Error("Could not resolve all Firebase dependencies: " + std::string(Platform::DependencyStatusName(status)));
        // The asset's defaults are already in place; start-up goes on with them.
        remoteConfigManager.OnRemoteConfigUnavailable();
    }));
}

void FirebaseRemoteConfig::InitializeFirebase() {
    std::vector<std::pair<std::string, std::string>> defaults;
    for (const RemoteConfigEntry& entry : remoteConfigManager.remoteConfigData.RemoteConfigList)
        defaults.emplace_back(entry.key, entry.defaultValue);
    // Settings and defaults go in before the fetch, so the limits apply to it and listed keys have
    // a value even if it fails.
    sdk_.SetConfigSettings({kFetchTimeoutMs, kMinimumFetchIntervalMs});
    sdk_.SetDefaults(std::move(defaults));
    Log::Info("RemoteConfig configured and ready!");
    isFirebaseInitialized = true;
    if (remoteConfigManager.isRemoteConfig) GetRemoteConfig();
}

void FirebaseRemoteConfig::GetRemoteConfig() {
    sdk_.FetchAsync(0.0, WhileAlive([this](Platform::TaskStatus task) { FetchComplete(task); }));
}

// The task status only chooses the log line. Success is judged by the SDK's lastFetchStatus, so a
// completed task can still count as a failed fetch.
void FirebaseRemoteConfig::FetchComplete(Platform::TaskStatus task) {
    if (task == Platform::TaskStatus::Canceled) Log::Info("Fetch canceled.");
    else if (task == Platform::TaskStatus::Faulted) Log::Info("Fetch encountered an error.");
    else Log::Info("Fetch completed successfully!");

    // Cleared first, so only the Success branch leaves it true.
    remoteConfigManager.IsFetchedSuccess = false;
    const Platform::ConfigInfo& info = sdk_.Info();
    switch (info.lastFetchStatus) {
        case Platform::LastFetchStatus::Success:
            // Firebase holds fetched values apart until they are activated, so this is called
            // before the manager is notified.
            sdk_.ActivateAsync();
            Log::Info("Remote data loaded and ready (last fetch time " + LocalTimeText(info.fetchTime) + ").");
            remoteConfigManager.IsFetchedSuccess = true;
            break;
        case Platform::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == Platform::FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            else if (info.lastFetchFailureReason == Platform::FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until " + LocalTimeText(info.throttledEndTime));
            break;
        case Platform::LastFetchStatus::Pending: Log::Info("Latest Fetch call still pending."); break;
    }
    // Reached on failure and pending as well, so the manager hears of each completed call and can
    // read IsFetchedSuccess.
    remoteConfigManager.OnRemoteConfigFetched();
}

// A value beyond 32 bits is refused rather than cut to its low bits.
std::optional<std::int32_t> FirebaseRemoteConfig::GetIntValue(std::string_view key) {
    const std::optional<std::int64_t> value = sdk_.GetValue(std::string(key)).LongValue();
    // For example, 2147483648 is one above the 32-bit maximum and gives nullopt; cut to 32 bits it
    // would become -2147483648.
    if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// Unlike the other two getters, the return type cannot say that there is no value.
std::string FirebaseRemoteConfig::GetStringValue(std::string_view key) {
    return sdk_.GetValue(std::string(key)).StringValue();
}

std::optional<bool> FirebaseRemoteConfig::GetBoolValue(std::string_view key) {
    return sdk_.GetValue(std::string(key)).BooleanValue();
}

}  // namespace Tamsort::RemoteConfig
