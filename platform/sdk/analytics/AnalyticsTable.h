#pragma once
#include <filesystem>
#include <vector>

#include "platform/prefs/SqliteDatabase.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/sdk/analytics/AnalyticsRecord.h"

namespace Platform {

// The `analytics_events` table of one SQLite file. Every failure throws SqliteError.
class AnalyticsTable {
public:
    // Opens the file, creating it and the table when missing.
    explicit AnalyticsTable(const std::filesystem::path& file);

    // Appends the records in one transaction: all of them or, on failure, none.
    void Append(const std::vector<AnalyticsRecord>& records);

private:
    static SqliteDatabase OpenDatabase(const std::filesystem::path& file);

    SqliteDatabase db_;
    SqliteStatement insert_;  // after db_, so it is finalized before the connection closes
};

}  // namespace Platform
