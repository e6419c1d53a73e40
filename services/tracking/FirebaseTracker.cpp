/*
 * Passes tracking calls on to the Firebase Analytics SDK, copying names and values into strings of
 * their own. General events arrive in TrackPairs, which picks a LogEvent form by the number of
 * pairs, while the level events build their parameters themselves and go straight to the SDK.
 */
#include "services/tracking/FirebaseTracker.h"

#include <string>
#include <utility>

#include "platform/sdk/analytics/FirebaseAnalyticsSdk.h"
#include "services/tracking/TrackingConstants.h"

namespace Tamsort::Tracking {

void FirebaseTracker::TrackScreen(std::string_view screen) {
    sdk_.SetUserProperty(std::string(screen), std::string(TrackerNames::screenview));
}

void FirebaseTracker::TrackUserProperty(std::string_view name, std::string_view value) {
    sdk_.SetUserProperty(std::string(name), std::string(value));
}

void FirebaseTracker::TrackPairs(std::string_view eventName, Pairs pairs) {
    std::string name(eventName);
    if (pairs.empty()) return sdk_.LogEvent(std::move(name));
    if (pairs.size() > 1) return sdk_.LogEvent(std::move(name), std::move(pairs));
    // Exactly one pair is left at this point, so front() is valid.
    Platform::AnalyticsParam& only = pairs.front();
    if (auto* text = std::get_if<std::string>(&only.value))
        return sdk_.LogEvent(std::move(name), std::move(only.name), std::move(*text));
    // A single value that is not text must hold a 64-bit integer; std::get throws
    // std::bad_variant_access for anything else.
    sdk_.LogEvent(std::move(name), std::move(only.name), std::get<std::int64_t>(only.value));
}

void FirebaseTracker::TrackLevelStart(int level) {
    // The level is sent as text, so level 7 goes out as "7".
    sdk_.LogEvent(std::string(TrackingEvent::play_level), std::string(TrackingParameter::level), std::to_string(level));
}

void FirebaseTracker::TrackLevelCompleted(int level, int playTime) {
    TrackLevelEnd(TrackingEvent::finish_level, level, playTime);
}

void FirebaseTracker::TrackLevelFail(int level, int playTime) { TrackLevelEnd(TrackerNames::fail_level, level, playTime); }

void FirebaseTracker::TrackLevelEnd(std::string_view eventName, int level, int playTime) {
    // The level goes as text but the play time as a number: level 12 with a play time of 90 gives
    // "12" and 90.
    sdk_.LogEvent(std::string(eventName), Pairs{Pair(TrackingParameter::level, std::to_string(level)),
                                                Pair(TrackerNames::play_time, playTime)});
}

}  // namespace Tamsort::Tracking
