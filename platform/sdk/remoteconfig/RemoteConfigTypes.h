#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

enum class DependencyStatus : std::uint8_t {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);

// How an asynchronous SDK task ended.
enum class TaskStatus : std::uint8_t { Completed, Faulted, Canceled };

enum class LastFetchStatus : std::uint8_t { Success, Failure, Pending };
enum class FetchFailureReason : std::uint8_t { Invalid, Throttled, Error };

struct ConfigSettings {
    std::uint64_t fetchTimeoutInMilliseconds = 30000;
    std::uint64_t minimumFetchIntervalInMilliseconds = 43200000;
};

// Times are seconds since 1970 by the device clock.
struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    double fetchTime = 0.0;
    double throttledEndTime = 0.0;
};

enum class ValueSource : std::uint8_t { StaticValue, DefaultValue, RemoteValue };

// A parameter's value as the service keeps it, in text, read as the type the caller asks for. A text that
// does not read as that type answers nothing rather than a made-up value.
class ConfigValue {
public:
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    // A decimal 64-bit integer, white space around it allowed.
    std::optional<std::int64_t> LongValue() const;
    // Any case of 1, true, t, yes, y, on / 0, false, f, no, n, off or the empty text.
    std::optional<bool> BooleanValue() const;
    ValueSource Source() const { return source_; }

private:
    std::string text_;
    ValueSource source_;
};

// What a fetch does instead of reading the file: the failures of the real service, for tests and trials.
enum class FetchFault : std::uint8_t { Error, Throttled, Pending, Canceled, TimedOut };
std::optional<FetchFault> ParseFetchFault(std::string_view name);

struct RemoteConfigSdkSettings {
    std::filesystem::path file;  // empty: remote_config.json in the data directory
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    double dependencyCheckSeconds = 0.0;
    double fetchSeconds = 0.2;  // how long a fetch takes; past the fetch time-out it fails
    std::optional<FetchFault> fault;
};

}  // namespace Platform
