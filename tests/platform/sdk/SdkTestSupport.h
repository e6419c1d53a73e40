#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/SdkDispatcher.h"
#include "platform/util/Json.h"

namespace DollTest {

// Runs `frames` frames of `seconds` real time each on a dispatcher used without an engine.
void RunFrames(Platform::SdkDispatcher& dispatcher, int frames = 1, double seconds = 1.0 / 60.0);
// Runs frames until `seconds` of real time have passed.
void RunSeconds(Platform::SdkDispatcher& dispatcher, double seconds);

// One row of analytics_events, read over a connection of its own; none when nothing was ever stored.
struct AnalyticsRow {
    std::string service;
    std::string name;
    Platform::Json params;
    double at = 0.0;
};
std::vector<AnalyticsRow> ReadAnalyticsRows(const std::filesystem::path& file);
// The "params" list of a row as (name, type, value) triples written compactly, e.g. level:string=7.
std::string ParamsText(const AnalyticsRow& row);

void WriteTextFile(const std::filesystem::path& file, const std::string& text);

}  // namespace DollTest
