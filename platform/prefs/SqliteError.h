#pragma once
#include <stdexcept>
#include <string>

struct sqlite3;

namespace Platform {

// A failed SQLite call: its extended result code and SQLite's own message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);

    int Code() const { return code_; }
    // The primary code, so callers can tell SQLITE_CORRUPT from SQLITE_BUSY whatever the extended detail.
    int PrimaryCode() const { return code_ & 0xff; }

private:
    int code_;
};

// Throws a SqliteError for `code` with the connection's current message, prefixed by what was being done.
[[noreturn]] void ThrowSqliteError(sqlite3* db, int code, const std::string& doing);

}  // namespace Platform
