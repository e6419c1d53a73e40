#include "platform/prefs/SqliteError.h"

#include <sqlite3.h>

namespace Platform {

SqliteError::SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

void ThrowSqliteError(sqlite3* db, int code, const std::string& doing) {
    // The connection's message belongs to the last failed call; without a connection only the code is known.
    const char* detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError(code, doing + ": " + detail);
}

}  // namespace Platform
