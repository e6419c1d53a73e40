#include "services/tracking/FacebookTracker.h"

#include <string>
#include <utility>

#include "platform/loop/Time.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/analytics/FacebookSdk.h"
#include "platform/util/Log.h"
#include "services/tracking/TrackingConstants.h"

namespace Tamsort::Tracking {

void FacebookTracker::Init() {
    if (sdk_.IsInitialized()) {
        sdk_.ActivateApp();
        return;
    }
    Platform::FacebookSdk* sdk = &sdk_;
    sdk_.Init(
        [sdk] {
            if (sdk->IsInitialized()) sdk->ActivateApp();
            else Platform::Log::Error("Failed to Initialize the Facebook SDK");
        },
        // The SDK keeps the callback, so it owns what it needs rather than pointing back at this tracker.
        [saved = std::optional<float>()](bool isGameShown) mutable { OnHideGame(saved, isGameShown); });
}

// The game is paused while the SDK covers it. When it comes back it gets the time scale it had, not 1, so a
// screen that had stopped the game (the lose panel) keeps it stopped.
void FacebookTracker::OnHideGame(std::optional<float>& timeScaleWhileHidden, bool isGameShown) {
    if (!isGameShown) {
        if (!timeScaleWhileHidden) timeScaleWhileHidden = Platform::Time::timeScale();
        Platform::Time::SetTimeScale(0.0f);
        return;
    }
    Platform::Time::SetTimeScale(timeScaleWhileHidden.value_or(1.0f));
    timeScaleWhileHidden.reset();
}

void FacebookTracker::TrackPairs(std::string_view eventName, Pairs pairs) {
    // An event without parameters counts once; with parameters it carries no value to sum.
    const std::optional<float> valueToSum = pairs.empty() ? std::optional<float>(1.0f) : std::nullopt;
    TryToLogEvent(eventName, valueToSum, std::move(pairs));
}

void FacebookTracker::TrackLevelStart(int level) { TrackLevel(TrackingEvent::play_level, level); }
void FacebookTracker::TrackLevelCompleted(int level, int) { TrackLevel(TrackingEvent::finish_level, level); }
void FacebookTracker::TrackLevelFail(int level, int) { TrackLevel(TrackerNames::fail_level, level); }

void FacebookTracker::TrackLevel(std::string_view eventName, int level) {
    TryToLogEvent(eventName, std::nullopt, {Pair(TrackingParameter::level, std::to_string(level))});
}

void FacebookTracker::TryToLogEvent(std::string_view eventName, std::optional<float> valueToSum, Pairs pairs) {
    // Each task owns its event and pairs, so tasks that wait never disturb one another.
    auto task = [sdk = &sdk_, name = std::string(eventName), valueToSum, pairs = std::move(pairs)]() mutable {
        if (!sdk->LogAppEvent(name, valueToSum, std::move(pairs)))
            Platform::Log::Warning("Facebook: app event \"" + name + "\" not sent: the SDK is not initialised");
    };
    if (sdk_.IsInitialized()) task();
    else dispatcher_.Post(std::move(task), kNotReadyWaitSeconds);
}

}  // namespace Tamsort::Tracking
