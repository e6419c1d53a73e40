#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/prefs/PrefsValues.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/prefs/SqliteStatement.h"

namespace Platform {

// The file is no usable preferences database: not SQLite at all, failing SQLite's own check, or holding a
// `prefs` table of another shape. Such a file is moved aside rather than repaired.
class PrefsFileDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The `prefs` table of one SQLite file, in WAL mode with synchronous FULL, so every committed Write survives a
// crash and none is ever half applied.
class PrefsTable {
public:
    // Opens the file (creating it and the table when missing), checks it and reads every row into `values`.
    // Rows that cannot be read are skipped with a warning; see ReadRows. Throws PrefsFileDamaged for a damaged
    // file and SqliteError when it cannot be opened, read or written for any other reason (permissions, locks,
    // I/O, a write-protected file).
    // Waits at most `busyTimeoutMs` for another program's lock.
    static std::unique_ptr<PrefsTable> Open(const std::filesystem::path& file, PrefsValues& values, int busyTimeoutMs);

    // Every row of the file, read without writing anything to it or its folder; empty when there is no file yet.
    // Throws as Open does.
    static PrefsValues ReadOnly(const std::filesystem::path& file);

    // Writes `changes` in one transaction, each changed key with its value in `values` or deleted when it has
    // none there, waiting at most `busyTimeoutMs` for another program's lock. Throws SqliteError, and then
    // nothing of it is written.
    void Write(const PrefsChanges& changes, const PrefsValues& values, int busyTimeoutMs);

    // Copies the -wal into the file and empties it, giving its space back to the disk; false when that failed.
    bool Checkpoint();

private:
    explicit PrefsTable(SqliteDatabase db);

    SqliteDatabase db_;
    // Compiled once and reused by every Write; declared after db_ so they are finalized before it closes.
    SqliteStatement upsert_;
    SqliteStatement delete_;
};

}  // namespace Platform
