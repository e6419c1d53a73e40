#include "platform/sdk/analytics/AnalyticsRecord.h"

#include "platform/util/Json.h"

namespace Platform {
namespace {

struct TypeName {
    const char* operator()(const std::string&) const { return "string"; }
    const char* operator()(std::int64_t) const { return "int"; }
    const char* operator()(double) const { return "double"; }
};

Json ValueJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

}  // namespace

std::string ParamsJson(const AnalyticsRecord& record) {
    Json params = Json::array();
    for (const AnalyticsParam& p : record.params)
        params.push_back({{"name", p.name}, {"type", std::visit(TypeName{}, p.value)}, {"value", ValueJson(p.value)}});
    Json out = {{"call", record.call}, {"params", std::move(params)}};
    for (const AnalyticsParam& d : record.details) out[d.name] = ValueJson(d.value);
    // Names and values come from the game and may hold any bytes; invalid UTF-8 is replaced, never thrown on.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Platform
