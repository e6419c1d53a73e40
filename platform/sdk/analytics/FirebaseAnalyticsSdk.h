#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/analytics/AnalyticsRecord.h"

namespace Platform {

class AnalyticsSink;

// Firebase Analytics' logging calls; each stores the event as Firebase would send it, service "firebase".
class FirebaseAnalyticsSdk {
public:
    static constexpr const char* kService = "firebase";

    explicit FirebaseAnalyticsSdk(AnalyticsSink& sink) : sink_(sink) {}

    void LogEvent(std::string name);
    void LogEvent(std::string name, std::string parameterName, std::string value);
    void LogEvent(std::string name, std::string parameterName, std::int64_t value);
    void LogEvent(std::string name, std::vector<AnalyticsParam> parameters);
    void SetUserProperty(std::string name, std::string value);

private:
    AnalyticsSink& sink_;
};

}  // namespace Platform
