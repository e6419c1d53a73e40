/*
 * Helpers shared by the SDK tests: they drive a dispatcher without an engine and read back what
 * the analytics sink stored. RunSeconds builds on RunFrames, and ParamsText shortens a row from
 * ReadAnalyticsRows so that a test can compare it as one string.
 */
#include "tests/platform/sdk/SdkTestSupport.h"

#include <fstream>

#include "platform/prefs/SqliteDatabase.h"

namespace DollTest {

void RunFrames(Platform::SdkDispatcher& dispatcher, int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
        dispatcher.BeginFrame();
        dispatcher.Advance(seconds);
    }
}

void RunSeconds(Platform::SdkDispatcher& dispatcher, double seconds) {
    constexpr double kFrame = 1.0 / 60.0;
    // Adding 0.5 rounds to the nearest frame: 1.1 s gives 66 frames even if the division lands
    // just below 66, where plain truncation would give 65.
    RunFrames(dispatcher, static_cast<int>(seconds / kFrame + 0.5), kFrame);
}

std::vector<AnalyticsRow> ReadAnalyticsRows(const std::filesystem::path& file) {
    std::vector<AnalyticsRow> out;
    if (!std::filesystem::exists(file)) return out;
    Platform::SqliteDatabase db(file);
    // Asks for the table first, since preparing a SELECT on a missing table is an error in SQLite.
    auto table = db.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'analytics_events'");
    if (!table.Step()) return out;
    auto rows = db.Prepare("SELECT service, name, params, at FROM analytics_events ORDER BY id");
    while (rows.Step())
        out.push_back({rows.ColumnText(0), rows.ColumnText(1), Platform::Json::parse(rows.ColumnText(2)),
                       rows.ColumnDouble(3)});
    return out;
}

std::string ParamsText(const AnalyticsRow& row) {
    std::string out;
    for (const auto& p : row.params.at("params")) {
        if (!out.empty()) out += ' ';
        const auto& value = p.at("value");
        // Strings are written bare; dump would put quotes around them. Other kinds use their JSON
        // form, such as 0.
        out += p.at("name").get<std::string>() + ":" + p.at("type").get<std::string>() + "=" +
               (value.is_string() ? value.get<std::string>() : value.dump());
    }
    return out;
}

void WriteTextFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace DollTest
