#include "platform/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include <utility>

#include "platform/prefs/SqliteError.h"

namespace Platform {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    // No SQLITE_OPEN_URI: the path is always a plain file name, never parsed for options.
    const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw SqliteError(rc, "open " + file.string() + ": " + message);
    }
    sqlite3_extended_result_codes(db_, 1);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(db_); }

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept : db_(std::exchange(other.db_, nullptr)) {}

void SqliteDatabase::Execute(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) ThrowSqliteError(db_, rc, std::string("run \"") + sql + "\"");
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) { return SqliteStatement(db_, sql); }

}  // namespace Platform
