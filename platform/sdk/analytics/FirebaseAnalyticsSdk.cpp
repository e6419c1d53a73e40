/*
 * Turns each call into one record and hands it to the sink straight away, stamped with the
 * wall-clock seconds at that moment. The shorter LogEvent forms only build a parameter list and
 * move it on, so the list form is the one place where an event record is made.
 */
#include "platform/sdk/analytics/FirebaseAnalyticsSdk.h"

#include <utility>

#include "platform/sdk/SdkClock.h"
#include "platform/sdk/analytics/AnalyticsSink.h"

namespace Platform {

// The typed empty vector selects the list overload; passing the name alone would call this
// overload again without end.
void FirebaseAnalyticsSdk::LogEvent(std::string name) { LogEvent(std::move(name), std::vector<AnalyticsParam>{}); }

void FirebaseAnalyticsSdk::LogEvent(std::string name, std::string parameterName, std::string value) {
    std::vector<AnalyticsParam> parameters;
    parameters.push_back({std::move(parameterName), std::move(value)});
    LogEvent(std::move(name), std::move(parameters));
}

void FirebaseAnalyticsSdk::LogEvent(std::string name, std::string parameterName, std::int64_t value) {
    std::vector<AnalyticsParam> parameters;
    parameters.push_back({std::move(parameterName), value});
    LogEvent(std::move(name), std::move(parameters));
}

void FirebaseAnalyticsSdk::LogEvent(std::string name, std::vector<AnalyticsParam> parameters) {
    sink_.Record({kService, std::move(name), "logEvent", std::move(parameters), {}, SdkWallSeconds()});
}

// The property's text goes into the details under the key "value", and the event parameters stay
// empty.
void FirebaseAnalyticsSdk::SetUserProperty(std::string name, std::string value) {
    std::vector<AnalyticsParam> details;
    details.push_back({"value", std::move(value)});
    sink_.Record({kService, std::move(name), "setUserProperty", {}, std::move(details), SdkWallSeconds()});
}

}  // namespace Platform
