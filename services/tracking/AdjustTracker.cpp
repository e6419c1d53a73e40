/*
 * Starts the attribution service with the scene object's settings and turns its reports into log
 * lines. Awake fills one config with settings and callbacks and hands it over in its last
 * statement. The callbacks capture nothing and use only the helpers above them, so they do not
 * depend on the tracker staying alive. Fields holding the adid or the tracker token pass through
 * MaskSecret before they are logged.
 */
#include "services/tracking/AdjustTracker.h"

#include <cctype>
#include <optional>
#include <string_view>

#include "platform/loop/Engine.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/SdkSecret.h"
#include "platform/util/Json.h"
#include "platform/util/Log.h"

namespace Tamsort::Tracking {
namespace {

using Platform::Log;
using Field = std::optional<std::string>;

// An absent field prints nothing, while one that is present but empty still prints its label.
void LogField(const char* label, const Field& value) {
    if (value) Log::Info(label + *value);
}

void LogSecretField(const char* label, const Field& value) {
    if (value) Log::Info(label + Platform::MaskSecret(*value));
}

// The service's JSON response, with the device id it carries masked.
void LogJsonResponse(const Field& response) {
    if (!response) return;
    std::optional<Platform::Json> json = Platform::TryParseJson(*response);
    if (!json || !json->is_object()) {
        // Text that is not a JSON object cannot be searched for the device id, so only its length
        // is logged.
        Log::Info("JsonResponse: (" + std::to_string(response->size()) + " characters, not shown)");
        return;
    }
    // The loop's value refers into json itself, so the masked text replaces the id before dump
    // prints it.
    for (auto& [key, value] : json->items())
        if (key == "adid" && value.is_string()) value = Platform::MaskSecret(value.get<std::string>());
    Log::Info("JsonResponse: " + json->dump());
}

// The casts matter because std::isspace is undefined for negative characters. The result is a copy
// of its own, not tied to the argument.
std::string Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return std::string(text);
}

void LogWillRetry(bool willRetry) { Log::Info(std::string("WillRetry: ") + (willRetry ? "True" : "False")); }

// A template because success and failure are separate types that share these field names. The
// failure type's willRetry is logged by its own callback.
template <class Event>
void LogEventFields(const Event& e) {
    LogField("Message: ", e.message);
    LogField("Timestamp: ", e.timestamp);
    LogSecretField("Adid: ", e.adid);
    LogField("EventToken: ", e.eventToken);
    LogField("CallbackId: ", e.callbackId);
    LogJsonResponse(e.jsonResponse);
}

// Serves both session types in the same way, without the event token and callback id that only
// events carry here.
template <class Session>
void LogSessionFields(const Session& s) {
    LogField("Message: ", s.message);
    LogField("Timestamp: ", s.timestamp);
    LogSecretField("Adid: ", s.adid);
    LogJsonResponse(s.jsonResponse);
}

}  // namespace

void AdjustTracker::Awake() {
    Platform::AdjustConfig config;
    // Blanks around the token are dropped, so " abc " is passed on as "abc".
    config.appToken = Trimmed(globalAppToken_Android);
    config.environment = environment;
    config.logLevel = logLevel;
    config.logDelegate = [](const std::string& line) { Log::Info(line); };
    config.attributionChanged = [](const Platform::AdjustAttribution& a) {
        Log::Info("Attribution changed!");
        LogField("Tracker name: ", a.trackerName);
        LogSecretField("Tracker token: ", a.trackerToken);
        LogField("Network: ", a.network);
        LogField("Campaign: ", a.campaign);
        LogField("Adgroup: ", a.adgroup);
        LogField("Creative: ", a.creative);
        LogField("Click label: ", a.clickLabel);
        LogSecretField("ADID: ", a.adid);
    };
    config.eventSuccess = [](const Platform::AdjustEventSuccess& e) {
        Log::Info("Event tracked successfully!");
        LogEventFields(e);
    };
    config.eventFailure = [](const Platform::AdjustEventFailure& e) {
        Log::Info("Event tracking failed!");
        LogEventFields(e);
        LogWillRetry(e.willRetry);
    };
    config.sessionSuccess = [](const Platform::AdjustSessionSuccess& s) {
        Log::Info("Session tracked successfully!");
        LogSessionFields(s);
    };
    config.sessionFailure = [](const Platform::AdjustSessionFailure& s) {
        Log::Info("Session tracking failed!");
        LogSessionFields(s);
        LogWillRetry(s.willRetry);
    };
    // The link may be absent, and that gets a line of its own, unlike the fields that LogField
    // leaves out.
    config.deferredDeeplink = [](const std::optional<std::string>& link) {
        Log::Info("Deferred deeplink reported!");
        Log::Info(link ? "Deeplink URL: " + *link : std::string("Deeplink URL is null!"));
    };
    // The config is moved away here, so every setting and callback must be in place before this
    // line.
    Platform::Engine::Current().System<Platform::SdkHost>().attribution().Start(std::move(config));
}

}  // namespace Tamsort::Tracking
