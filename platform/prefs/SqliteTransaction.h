#pragma once

namespace Platform {

class SqliteDatabase;

// A write transaction for the lifetime of the object: it begins on construction and is rolled back on
// destruction unless Commit() succeeded, so an exception anywhere in between leaves the database untouched.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void Commit();

private:
    SqliteDatabase& db_;
    bool committed_ = false;
};

}  // namespace Platform
