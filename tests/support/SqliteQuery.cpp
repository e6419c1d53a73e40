/*
 * Opens a database read-only, runs one statement and copies its rows out as strings.
 */
#include "tests/support/SqliteQuery.h"

#include <sqlite3.h>

namespace DollTest {

std::vector<std::vector<std::string>> QuerySqlite(const std::filesystem::path& file, const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // A failed open can still hand back a handle that must be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                // An SQL NULL comes back as a null pointer and becomes an empty string.
                const unsigned char* text = sqlite3_column_text(stmt, i);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(std::move(row));
        }
    }
    // Finalized before the close, which would otherwise refuse with a busy error.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

}  // namespace DollTest
