#include "platform/prefs/SqliteTransaction.h"

#include <sqlite3.h>

#include "platform/prefs/SqliteDatabase.h"

namespace Platform {

// IMMEDIATE takes the write lock up front, so a database busy elsewhere fails here, before any change is made.
SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : db_(db) { db_.Execute("BEGIN IMMEDIATE"); }

SqliteTransaction::~SqliteTransaction() {
    // SQLite ends the transaction itself after some failures (a full disk, for one); rolling back then would
    // only fail again.
    if (!committed_ && !sqlite3_get_autocommit(db_.Handle()))
        sqlite3_exec(db_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit() {
    db_.Execute("COMMIT");
    committed_ = true;
}

}  // namespace Platform
