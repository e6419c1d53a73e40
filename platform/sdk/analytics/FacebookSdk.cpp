/*
 * Turns app-event calls into records for the analytics sink, once a delayed initialisation has
 * succeeded. Init posts the step that sets initialized_; until then ActivateApp logs a warning and
 * LogAppEvent returns false. CoverGame does not depend on that state.
 */
#include "platform/sdk/analytics/FacebookSdk.h"

#include <utility>

#include "platform/sdk/SdkClock.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/analytics/AnalyticsSink.h"
#include "platform/util/Log.h"

namespace Platform {

FacebookSdk::FacebookSdk(SdkDispatcher& dispatcher, AnalyticsSink& sink, FacebookSdkSettings settings)
    : dispatcher_(dispatcher), sink_(sink), settings_(std::move(settings)) {}

void FacebookSdk::Init(InitCompleteCallback onInitComplete, HideGameCallback onHideGame) {
    onHideGame_ = std::move(onHideGame);
    // A repeated call still replaces the hide callback, but initialisation is scheduled only once.
    if (initStarted_) return;
    initStarted_ = true;
    dispatcher_.Post(
        [this, done = std::move(onInitComplete)] {
            // Set before the callback, which can then log events at once. The callback runs on
            // failure too, so it has to check IsInitialized.
            initialized_ = !settings_.initFails;
            if (done) done();
        },
        settings_.initDelaySeconds);
}

void FacebookSdk::ActivateApp() {
    if (!initialized_) {
        Log::Warning("FacebookSdk: ActivateApp before the SDK is initialised is ignored");
        return;
    }
    sink_.Record({kService, kActivateAppEvent, "activateApp", {}, {}, SdkWallSeconds()});
}

bool FacebookSdk::LogAppEvent(std::string name, std::optional<float> valueToSum,
                              std::vector<AnalyticsParam> parameters) {
    if (!initialized_) return false;
    std::vector<AnalyticsParam> details;
    // Kept out of the parameters: 2.5 becomes a "valueToSum" entry beside "params" in the stored
    // JSON.
    if (valueToSum) details.push_back({"valueToSum", static_cast<double>(*valueToSum)});
    sink_.Record({kService, std::move(name), "logAppEvent", std::move(parameters), std::move(details), SdkWallSeconds()});
    return true;
}

void FacebookSdk::CoverGame(bool covered) {
    if (onHideGame_) onHideGame_(!covered);
}

}  // namespace Platform
