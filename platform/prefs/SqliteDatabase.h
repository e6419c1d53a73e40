#pragma once
#include <filesystem>
#include <string_view>

#include "platform/prefs/SqliteStatement.h"

struct sqlite3;

namespace Platform {

// One SQLite connection, opened for reading and writing (the file is created if missing) and closed on
// destruction. Every failure throws SqliteError.
class SqliteDatabase {
public:
    explicit SqliteDatabase(const std::filesystem::path& file);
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

private:
    sqlite3* db_ = nullptr;
};

}  // namespace Platform
