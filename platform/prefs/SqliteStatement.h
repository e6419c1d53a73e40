#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// A compiled statement that can be run again and again with new parameters. Parameters are numbered from 1,
// as ?1, ?2 in the SQL; columns from 0. Every failure throws SqliteError.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&&) = delete;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);
    // The text is copied, so it need not outlive the call.
    void BindText(int index, std::string_view text);

    // Advances to the next row; false once there are no more.
    bool Step();
    // Runs a statement that yields no rows, then clears it for the next parameters, also when it fails.
    void Run();
    // Rewinds to before the first row and clears the parameters.
    void Reset();

    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL for the current row.
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    // The column's bytes as text, embedded NULs included.
    std::string ColumnText(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace Platform
