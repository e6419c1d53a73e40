/*
 * Turns SQLite's result codes into exceptions and its C statement handle into an owned object.
 * Values are bound first, Step then moves from row to row, and the Column calls read the row Step
 * stopped on. Run does a whole round for statements such as the upsert, leaving them ready to bind
 * again.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/prefs/SqliteError.h"

namespace Platform {
namespace {

void CheckBind(sqlite3* db, int rc, int index) {
    if (rc != SQLITE_OK) ThrowSqliteError(db, rc, "bind parameter " + std::to_string(index));
}

}  // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed because a string_view need not end in a NUL. On failure SQLite leaves
    // statement_ null, so throwing here leaks nothing.
    const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    if (rc != SQLITE_OK) ThrowSqliteError(db_, rc, "prepare \"" + std::string(sql) + "\"");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), statement_(std::exchange(other.statement_, nullptr)) {}

void SqliteStatement::BindInt(int index, std::int64_t value) {
    CheckBind(db_, sqlite3_bind_int64(statement_, index, value), index);
}

void SqliteStatement::BindDouble(int index, double value) {
    CheckBind(db_, sqlite3_bind_double(statement_, index, value), index);
}

void SqliteStatement::BindText(int index, std::string_view text) {
    CheckBind(db_, sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
              index);
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Read the message before the reset, which would replace it.
    const std::string sql = sqlite3_sql(statement_);
    const SqliteError error(rc, "run \"" + sql + "\": " + sqlite3_errmsg(db_));
    sqlite3_reset(statement_);
    throw error;
}

void SqliteStatement::Run() {
    // A statement left mid-run would keep its table locked and refuse the next bindings.
    struct ResetOnExit {
        SqliteStatement& statement;
        ~ResetOnExit() { statement.Reset(); }
    } reset{*this};
    while (Step()) {
    }
}

void SqliteStatement::Reset() {
    // The result is ignored: after a failed step it only repeats the error Step throws. A reset
    // alone keeps the old bindings, so they are cleared separately and an unbound parameter reads
    // as NULL.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

// Ask before ColumnText or another converting read of the same column, since the type is undefined
// after a conversion.
int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_, column); }

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement_, column); }

std::string SqliteStatement::ColumnText(int column) const {
    // The text pointer must be taken before the byte count, as SQLite converts the value on the first call.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    const int bytes = sqlite3_column_bytes(statement_, column);
    // A NULL column gives an empty string, so callers that must tell the two apart check
    // ColumnType.
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

}  // namespace Platform
