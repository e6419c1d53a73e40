#pragma once
#include <filesystem>
#include <string_view>

#include "platform/prefs/SqliteStatement.h"

struct sqlite3;

namespace Platform {

// One SQLite connection, closed on destruction. Every failure throws SqliteError.
class SqliteDatabase {
public:
    enum class Access {
        ReadWrite,  // the file is created if missing
        ReadOnly,   // reads the file and its -wal, which needs a -shm file that exists or can be made
        // Reads the file alone, taking no locks and making no -shm: for a folder where nothing can be written.
        // Pages still in a -wal are not seen, so use it only when there is no -wal with content.
        Immutable,
    };

    explicit SqliteDatabase(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&&) = delete;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs SQL that takes no parameters (schema, pragmas, BEGIN/COMMIT); any rows it yields are dropped.
    void Execute(const char* sql);
    // Compiles one statement; values go in through its Bind* calls, never into the SQL text.
    SqliteStatement Prepare(std::string_view sql);

    sqlite3* Handle() const { return db_; }
    // Whether the connection can only read: opened so, or SQLite fell back to reading a write-protected file.
    bool ReadOnly() const;

private:
    sqlite3* db_ = nullptr;
};

}  // namespace Platform
