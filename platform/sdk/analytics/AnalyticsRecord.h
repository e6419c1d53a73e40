#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParam {
    std::string name;
    AnalyticsValue value;
};

// One call that an analytics back-end would send, as the sink stores it: the back-end, the event (or
// property) name, the SDK operation with its parameters in call order and their types, and the wall-clock time.
struct AnalyticsRecord {
    const char* service = "";  // "firebase", "facebook" or "gameanalytics"
    std::string name;
    const char* call = "";  // the SDK operation, such as "logEvent"
    std::vector<AnalyticsParam> params;
    std::vector<AnalyticsParam> details;  // the call's other arguments (value to sum, progression status...)
    double at = 0.0;                      // seconds since 1970 by the device clock
};

// The `params` column: {"call": ..., "params": [{"name", "type", "value"}...], then each detail by name}.
// Types are "string", "int" and "double".
std::string ParamsJson(const AnalyticsRecord& record);

}  // namespace Platform
