#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

enum class AdjustEnvironment : std::uint8_t { Sandbox, Production };
enum class AdjustLogLevel : std::uint8_t { Verbose, Debug, Info, Warn, Error, Assert, Suppress };
std::optional<AdjustEnvironment> ParseAdjustEnvironment(std::string_view name);
std::optional<AdjustLogLevel> ParseAdjustLogLevel(std::string_view name);

// What the attribution service reports; a field it did not send is absent.
struct AdjustAttribution {
    std::optional<std::string> trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel, adid;
};
struct AdjustEventSuccess {
    std::optional<std::string> message, timestamp, adid, eventToken, callbackId, jsonResponse;
};
struct AdjustEventFailure : AdjustEventSuccess {
    bool willRetry = false;
};
struct AdjustSessionSuccess {
    std::optional<std::string> message, timestamp, adid, jsonResponse;
};
struct AdjustSessionFailure : AdjustSessionSuccess {
    bool willRetry = false;
};

struct AdjustConfig {
    std::string appToken;
    AdjustEnvironment environment = AdjustEnvironment::Sandbox;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    // Receives the SDK's own log lines at or above logLevel; none prints a token or device id in full.
    std::function<void(const std::string&)> logDelegate;
    std::function<void(const AdjustAttribution&)> attributionChanged;
    std::function<void(const AdjustEventSuccess&)> eventSuccess;
    std::function<void(const AdjustEventFailure&)> eventFailure;
    std::function<void(const AdjustSessionSuccess&)> sessionSuccess;
    std::function<void(const AdjustSessionFailure&)> sessionFailure;
    std::function<void(const std::optional<std::string>& deeplink)> deferredDeeplink;
};

struct AttributionSdkSettings {
    double responseDelaySeconds = 1.0;
    bool online = true;
    std::optional<std::string> deferredDeeplink;  // an install that came through this link
};

}  // namespace Platform
