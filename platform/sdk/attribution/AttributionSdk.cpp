/*
 * Produces the attribution results locally, from its settings alone. Start keeps the
 * configuration, logs through it and posts one delayed ReportSession, which calls the game's
 * callbacks in a fixed order: session result, attribution, then deferred deep link. When the
 * settings say offline, the session failure is the only callback.
 */
#include "platform/sdk/attribution/AttributionSdk.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <utility>

#include "platform/sdk/SdkClock.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/SdkSecret.h"
#include "platform/util/Json.h"

namespace Platform {
namespace {

constexpr std::size_t kAppTokenLength = 12;

// The order must match AdjustLogLevel, because Log indexes this table by level and
// ParseAdjustLogLevel casts an index back: "warn" at index 3 is Warn.
constexpr std::array<std::string_view, 7> kLevelNames{"verbose", "debug", "info", "warn", "error", "assert",
                                                      "suppress"};

// The characters are taken as unsigned char because isalnum is undefined for negative values,
// which a plain char may hold for non-ASCII text.
bool IsValidAppToken(const std::string& token) {
    return token.size() == kAppTokenLength &&
           std::all_of(token.begin(), token.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

std::string NewAdid() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string adid(32, '0');
    for (char& c : adid) c = "0123456789abcdef"[digit(device)];
    return adid;
}

// The cast drops any fraction of a second, so the text is a whole number.
std::string Timestamp() { return std::to_string(static_cast<long long>(SdkWallSeconds())); }

}  // namespace

std::optional<AdjustEnvironment> ParseAdjustEnvironment(std::string_view name) {
    if (name == "sandbox") return AdjustEnvironment::Sandbox;
    if (name == "production") return AdjustEnvironment::Production;
    return std::nullopt;
}

// The match is exact and case-sensitive: "info" gives Info, "Info" gives nullopt.
std::optional<AdjustLogLevel> ParseAdjustLogLevel(std::string_view name) {
    for (std::size_t i = 0; i < kLevelNames.size(); ++i)
        if (kLevelNames[i] == name) return static_cast<AdjustLogLevel>(i);
    return std::nullopt;
}

AttributionSdk::AttributionSdk(SdkDispatcher& dispatcher, AttributionSdkSettings settings)
    : dispatcher_(dispatcher), settings_(std::move(settings)) {}

// Levels compare by their enum order: with logLevel Info (2) a Warn line (3) passes and a Debug
// line (1) does not. Without a delegate nothing is built or sent.
void AttributionSdk::Log(AdjustLogLevel level, const std::string& line) const {
    if (config_.logDelegate && level >= config_.logLevel && config_.logLevel != AdjustLogLevel::Suppress)
        config_.logDelegate("[Adjust]" + std::string(kLevelNames[static_cast<std::size_t>(level)]) + ": " + line);
}

void AttributionSdk::Start(AdjustConfig config) {
    // Only the first call counts; the configuration and callbacks of a later one are dropped.
    if (started_) return;
    started_ = true;
    // Must come before the first Log call, which reads the delegate and the level from config_.
    config_ = std::move(config);
    if (!IsValidAppToken(config_.appToken)) Log(AdjustLogLevel::Error, "Malformed App Token " + MaskSecret(config_.appToken));
    Log(AdjustLogLevel::Info, std::string("Started in ") +
                                  (config_.environment == AdjustEnvironment::Sandbox ? "sandbox" : "production") +
                                  " environment with app token " + MaskSecret(config_.appToken));
    // The posted call uses this, so the object has to live until the dispatcher has run it.
    dispatcher_.Post([this] { ReportSession(); }, settings_.responseDelaySeconds);
}

void AttributionSdk::ReportSession() {
    const std::string timestamp = Timestamp();
    // Offline, the report ends here: no id is made, so Adid() stays empty.
    if (!settings_.online) {
        AdjustSessionFailure failure;
        failure.message = "Session failed (No internet connection)";
        failure.timestamp = timestamp;
        failure.willRetry = true;
        if (config_.sessionFailure) config_.sessionFailure(failure);
        return;
    }
    // Made before the results are filled in, so that the session, its JSON text and the
    // attribution all carry the same id.
    if (adid_.empty()) adid_ = NewAdid();
    AdjustSessionSuccess success;
    success.message = "Session tracked";
    success.timestamp = timestamp;
    success.adid = adid_;
    success.jsonResponse = Json{{"adid", adid_}, {"timestamp", timestamp}}.dump();
    if (config_.sessionSuccess) config_.sessionSuccess(success);

    AdjustAttribution attribution;
    attribution.trackerName = "Organic";
    attribution.network = "Organic";
    attribution.adid = adid_;
    if (config_.attributionChanged) config_.attributionChanged(attribution);

    if (settings_.deferredDeeplink && config_.deferredDeeplink) config_.deferredDeeplink(settings_.deferredDeeplink);
}

}  // namespace Platform
