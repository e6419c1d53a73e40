#include "platform/sdk/analytics/AnalyticsTable.h"

#include <sqlite3.h>

#include "platform/prefs/SqliteTransaction.h"

namespace Platform {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS analytics_events (id INTEGER PRIMARY KEY, service TEXT, name TEXT, "
    "params TEXT /* JSON */, at REAL)";
constexpr const char* kInsert = "INSERT INTO analytics_events (service, name, params, at) VALUES (?1, ?2, ?3, ?4)";

// Waits this long for another reader's lock (a tool inspecting the file) before a batch fails.
constexpr int kBusyTimeoutMs = 1000;

// The newest events kept: about 90 levels' worth, some 2 MB. Older ones are deleted as new ones come, and the
// pages they free are used again, so the file stops growing there.
constexpr int kMaxEvents = 10000;
constexpr const char* kTrim = "DELETE FROM analytics_events WHERE id <= (SELECT max(id) FROM analytics_events) - ?1";

}  // namespace

SqliteDatabase AnalyticsTable::OpenDatabase(const std::filesystem::path& file) {
    SqliteDatabase db(file);
    sqlite3_busy_timeout(db.Handle(), kBusyTimeoutMs);
    sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Events are worth less than the frame rate: a crash may lose the last batch, never corrupt the file.
    db.Execute("PRAGMA journal_mode = WAL");
    db.Execute("PRAGMA synchronous = NORMAL");
    // The writer only appends, so a small page cache does; SQLite's default (2 MB) would grow with the file.
    db.Execute("PRAGMA cache_size = -256");
    // The -wal is checkpointed every 100 pages and cut back to 256 KB afterwards, rather than kept at its largest.
    db.Execute("PRAGMA wal_autocheckpoint = 100");
    db.Execute("PRAGMA journal_size_limit = 262144");
    db.Execute(kCreateTable);
    return db;
}

AnalyticsTable::AnalyticsTable(const std::filesystem::path& file)
    : db_(OpenDatabase(file)), insert_(db_.Prepare(kInsert)), trim_(db_.Prepare(kTrim)) {}

void AnalyticsTable::Append(const std::vector<AnalyticsRecord>& records) {
    SqliteTransaction transaction(db_);
    for (const AnalyticsRecord& r : records) {
        insert_.BindText(1, r.service);
        insert_.BindText(2, r.name);
        insert_.BindText(3, ParamsJson(r));
        insert_.BindDouble(4, r.at);
        insert_.Run();
    }
    trim_.BindInt(1, kMaxEvents);
    trim_.Run();
    transaction.Commit();
}

}  // namespace Platform
