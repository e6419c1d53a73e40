#pragma once
#include <filesystem>
#include <vector>

#include "platform/prefs/SqliteDatabase.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/sdk/analytics/AnalyticsRecord.h"

namespace Platform {

// The `analytics_events` table of one SQLite file, holding the newest events up to a bound, with a bounded -wal.
// Every failure throws SqliteError.
class AnalyticsTable {
public:
    // Opens the file, creating it and the table when missing.
    explicit AnalyticsTable(const std::filesystem::path& file);

    // Appends the records in one transaction: all of them or, on failure, none; the oldest events beyond the
    // bound go in the same transaction.
    void Append(const std::vector<AnalyticsRecord>& records);

private:
    static SqliteDatabase OpenDatabase(const std::filesystem::path& file);

    SqliteDatabase db_;
    // After db_, so they are finalized before the connection closes.
    SqliteStatement insert_;
    SqliteStatement trim_;
};

}  // namespace Platform
