/*
 * Serves configuration values through three maps: defaults_, fetched_ and active_. FetchAsync
 * posts a delayed step that gets a FetchResult, from the file or from a simulated fault, and is
 * the only place that commits it to info_ and fetched_. ActivateAsync then copies fetched_ to
 * active_, and GetValue looks in active_ before defaults_. A caller must therefore fetch, wait for
 * the completion and activate before a new remote value shows.
 */
#include "platform/sdk/remoteconfig/RemoteConfigSdk.h"

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/sdk/SdkClock.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/util/Json.h"
#include "platform/util/Log.h"
#include "platform/util/Paths.h"

namespace Platform {
namespace {

// How long the service tells a throttled client to wait.
constexpr double kThrottleSeconds = 60.0;

// Far above any real set of parameters (a few hundred bytes); a bigger file is refused unread, as reading and
// parsing it would hold up the start on the main thread.
constexpr std::streamsize kMaxFileBytes = 1 << 20;

// Booleans become "true" or "false", words that ConfigValue::BooleanValue reads back. Null, arrays
// and objects have no text form here and give nullopt.
std::optional<std::string> ValueText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return value.dump();
    return std::nullopt;
}

}  // namespace

// An empty object gives an empty map, not nullopt, so a file holding only {} counts as a
// successful fetch without parameters.
std::optional<std::map<std::string, std::string>> ReadRemoteValues(std::string_view text, const std::string& source) {
    const std::optional<Json> json = TryParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json->items()) {
        if (std::optional<std::string> valueText = ValueText(value)) values.emplace(key, std::move(*valueText));
        else
            Log::Warning("RemoteConfig: \"" + key + "\" in " + source +
                         " is not a string, number or bool; it keeps its default");
    }
    return values;
}

RemoteConfigSdk::RemoteConfigSdk(SdkDispatcher& dispatcher, RemoteConfigSdkSettings settings)
    : dispatcher_(dispatcher), settings_(std::move(settings)) {}

// Worked out on every call, so a path changed through settings() applies to the next read.
std::filesystem::path RemoteConfigSdk::File() const {
    return settings_.file.empty() ? Paths::DataDir() / "remote_config.json" : settings_.file;
}

// The status is read when the posted step runs, not when the check is asked for, so a change to
// the settings in between is seen. `done` is called without a test and must not be empty.
void RemoteConfigSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    dispatcher_.Post([this, done = std::move(done)] { done(settings_.dependencyStatus); },
                     settings_.dependencyCheckSeconds);
}

// Replaces all earlier defaults. For a repeated key the last entry wins: {"a","1"} then {"a","2"}
// leaves "2".
void RemoteConfigSdk::SetDefaults(std::vector<std::pair<std::string, std::string>> defaults) {
    defaults_.clear();
    for (auto& [key, value] : defaults) defaults_.insert_or_assign(std::move(key), std::move(value));
}

void RemoteConfigSdk::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) {
    // Converted to seconds, the unit of fetchSeconds: the default 30000 ms is 30.0. With that
    // limit a fetch of 0.2 s goes through, while one of 45 s is reported as failed after 30 s.
    const double timeout = static_cast<double>(configSettings_.fetchTimeoutInMilliseconds) / 1000.0;
    // Decided when the fetch is asked for, since it also sets the delay of the post; Fetch itself
    // reads the fault and the file only when the posted step runs.
    const bool timesOut = settings_.fault == FetchFault::TimedOut || settings_.fetchSeconds > timeout;
    dispatcher_.Post(
        [this, timesOut, done = std::move(done)] {
            FetchResult result = timesOut ? Failure(FetchFailureReason::Error, TaskStatus::Faulted) : Fetch();
            if (timesOut) Log::Warning("RemoteConfig: the fetch timed out");
            // The outcome is stored before `done` runs, so the callback can already read Info()
            // and activate the new values.
            info_ = result.info;
            // Both tests are needed, because a pending fetch also completes its task but carries
            // no values. After any other outcome fetched_ keeps the values of the last success.
            if (result.task == TaskStatus::Completed && result.info.lastFetchStatus == LastFetchStatus::Success)
                fetched_ = std::move(result.values);
            if (done) done(result.task);
        },
        timesOut ? timeout : settings_.fetchSeconds);
}

// Starts from a copy of info_, so the fetchTime of an earlier success survives a failure.
RemoteConfigSdk::FetchResult RemoteConfigSdk::Failure(FetchFailureReason reason, TaskStatus task) const {
    FetchResult result{task, info_, {}};
    result.info.lastFetchStatus = LastFetchStatus::Failure;
    result.info.lastFetchFailureReason = reason;
    return result;
}

RemoteConfigSdk::FetchResult RemoteConfigSdk::Fetch() const {
    if (!settings_.fault) return ReadFile();
    switch (*settings_.fault) {
        case FetchFault::Throttled: {
            FetchResult result = Failure(FetchFailureReason::Throttled, TaskStatus::Faulted);
            result.info.throttledEndTime = SdkWallSeconds() + kThrottleSeconds;
            return result;
        }
        // The task completes while the fetch status stays Pending, so a caller that looks only at
        // the task would take this for a success.
        case FetchFault::Pending: {
            FetchResult result{TaskStatus::Completed, info_, {}};
            result.info.lastFetchStatus = LastFetchStatus::Pending;
            return result;
        }
        case FetchFault::Canceled: return Failure(FetchFailureReason::Error, TaskStatus::Canceled);
        // FetchAsync answers a time-out known at the call without coming here; if the fault is set
        // to TimedOut later, it ends as a plain error.
        case FetchFault::Error:
        case FetchFault::TimedOut: break;
    }
    return Failure(FetchFailureReason::Error, TaskStatus::Faulted);
}

RemoteConfigSdk::FetchResult RemoteConfigSdk::ReadFile() const {
    const std::filesystem::path file = File();
    // Binary mode keeps the bytes as they are, so the count below is the real size on platforms
    // that translate line ends.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("RemoteConfig: cannot read " + file.string() + "; every parameter keeps its default");
        return Failure(FetchFailureReason::Error, TaskStatus::Faulted);
    }
    // Read up to one byte past the limit, so a file that is not a regular one (a device, a pipe) is bounded too.
    std::string text(static_cast<std::size_t>(kMaxFileBytes) + 1, '\0');
    // A shorter file sets the stream's fail state here, which is normal; gcount tells how much
    // arrived. Exactly 1048576 bytes pass the limit, and one more is refused.
    in.read(text.data(), kMaxFileBytes + 1);
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (static_cast<std::streamsize>(text.size()) > kMaxFileBytes) {
        Log::Warning("RemoteConfig: " + file.string() + " is larger than " + std::to_string(kMaxFileBytes >> 20) +
                     " MB; every parameter keeps its default");
        return Failure(FetchFailureReason::Error, TaskStatus::Faulted);
    }
    std::optional<std::map<std::string, std::string>> values = ReadRemoteValues(text, file.string());
    if (!values) {
        Log::Warning("RemoteConfig: " + file.string() +
                     " is not a JSON object of parameters; every parameter keeps its default");
        return Failure(FetchFailureReason::Error, TaskStatus::Faulted);
    }
    FetchResult result{TaskStatus::Completed, info_, std::move(*values)};
    result.info.lastFetchStatus = LastFetchStatus::Success;
    result.info.fetchTime = SdkWallSeconds();
    return result;
}

// The comparison has to come before the copy, or it would always find the maps equal. The values
// are active when this returns; only the answer waits for the dispatcher. fetched_ is copied, not
// moved, so activating again without a new fetch answers false.
void RemoteConfigSdk::ActivateAsync(std::function<void(bool)> done) {
    const bool changed = active_ != fetched_;
    active_ = fetched_;
    if (done) dispatcher_.Post([done = std::move(done), changed] { done(changed); });
}

// Presence decides, not content: a remote value that is empty text still hides the default.
ConfigValue RemoteConfigSdk::GetValue(const std::string& key) const {
    if (const auto found = active_.find(key); found != active_.end()) return {found->second, ValueSource::RemoteValue};
    if (const auto found = defaults_.find(key); found != defaults_.end())
        return {found->second, ValueSource::DefaultValue};
    return {"", ValueSource::StaticValue};
}

}  // namespace Platform
