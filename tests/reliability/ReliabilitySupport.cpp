/*
 * Looks at a data directory from outside the game, reading the preferences store with plain SQL
 * and listing the damaged stores moved aside.
 */
#include "tests/reliability/ReliabilitySupport.h"

#include "tests/support/SqliteQuery.h"

namespace DollTest {

std::filesystem::path PrefsFile(const std::filesystem::path& dataDir) { return dataDir / "prefs.sqlite3"; }

std::map<std::string, std::string> SavedPrefs(const std::filesystem::path& dataDir) {
    std::map<std::string, std::string> saved;
    for (const auto& row : QuerySqlite(PrefsFile(dataDir), "SELECT key, value FROM prefs"))
        saved[row.at(0)] = row.at(1);
    return saved;
}

// SQLite answers with the single row "ok" for a sound file, or with one row for each problem,
// joined here by "; ".
std::string PrefsIntegrity(const std::filesystem::path& dataDir) {
    std::string verdict;
    for (const auto& row : QuerySqlite(PrefsFile(dataDir), "PRAGMA integrity_check"))
        verdict += (verdict.empty() ? "" : "; ") + row.at(0);
    return verdict;
}

std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& dataDir) {
    std::vector<std::filesystem::path> aside;
    std::error_code ec;
    // With the error code, an unreadable directory gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir, ec)) {
        const std::string name = entry.path().filename().string();
        // Companion files are left out, so one store moved aside counts once.
        if (name.starts_with("prefs.sqlite3.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            aside.push_back(entry.path());
    }
    return aside;
}

}  // namespace DollTest
