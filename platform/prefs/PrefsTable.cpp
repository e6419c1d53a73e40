#include "platform/prefs/PrefsTable.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/prefs/SqliteError.h"
#include "platform/prefs/SqliteTransaction.h"
#include "platform/util/Log.h"

namespace Platform {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, "
    "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value)";
constexpr std::string_view kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr std::string_view kDelete = "DELETE FROM prefs WHERE key = ?1";

// Indexed like PrefsValue's alternatives.
constexpr std::array<std::string_view, 3> kKindNames{"int", "float", "string"};

// A read-only read is a fallback that another one follows: it gives up sooner than its caller's opening.
constexpr int kReadBusyTimeoutMs = 200;

// Bounds of the -wal: checkpointed every 16 pages (a save writes a few), and cut back to 64 KB after a checkpoint
// rather than kept at its largest. On a nearly full disk a large -wal could not be checkpointed at all, as that
// may grow the file, and every later save would fail.
constexpr const char* kWalAutoCheckpoint = "PRAGMA wal_autocheckpoint = 16";
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit = 65536";

bool IsDamage(const SqliteError& error) {
    return error.PrimaryCode() == SQLITE_CORRUPT || error.PrimaryCode() == SQLITE_NOTADB;
}

void Configure(SqliteDatabase& db, int busyTimeoutMs) {
    sqlite3* handle = db.Handle();
    sqlite3_busy_timeout(handle, busyTimeoutMs);
    // The file comes from disk, so nothing in its schema is trusted: no functions run from triggers or views,
    // and no SQL can deliberately corrupt it.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Closing would otherwise checkpoint a -wal into a file found damaged and delete it; the damaged file and
    // its companions must be moved aside as they were. Open lifts this once the file has passed its checks.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void CheckIntegrity(SqliteDatabase& db) {
    // One row "ok", or one row per problem found (at most three asked for: enough for the log).
    SqliteStatement check = db.Prepare("PRAGMA quick_check(3)");
    std::string verdict;
    while (check.Step()) verdict += (verdict.empty() ? "" : "; ") + check.ColumnText(0);
    if (verdict == "ok") return;
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    throw PrefsFileDamaged("quick_check: " + verdict);
}

// False when there is no prefs table yet; throws PrefsFileDamaged when there is one of another shape.
bool CheckShape(SqliteDatabase& db) {
    SqliteStatement type = db.Prepare("SELECT type FROM sqlite_master WHERE name = 'prefs' COLLATE NOCASE");
    if (!type.Step()) return false;
    if (type.ColumnText(0) != "table") throw PrefsFileDamaged("\"prefs\" is a " + type.ColumnText(0));

    struct Column {
        std::string_view name, type;
        bool notNull, primaryKey;
    };
    constexpr std::array<Column, 3> kExpected{{
        {"key", "TEXT", false, true},
        {"kind", "TEXT", true, false},
        {"value", "", false, false},
    }};
    SqliteStatement columns = db.Prepare("PRAGMA table_info(prefs)");
    std::size_t count = 0;
    while (columns.Step()) {
        const bool matches = count < kExpected.size() && columns.ColumnText(1) == kExpected[count].name &&
                             sqlite3_stricmp(columns.ColumnText(2).c_str(), kExpected[count].type.data()) == 0 &&
                             (columns.ColumnInt(3) != 0) == kExpected[count].notNull &&
                             (columns.ColumnInt(5) != 0) == kExpected[count].primaryKey;
        if (!matches) throw PrefsFileDamaged("the prefs table has other columns than key, kind, value");
        ++count;
    }
    if (count != kExpected.size()) throw PrefsFileDamaged("the prefs table lacks some of key, kind, value");
    return true;
}

// The value of a row whose value column (at `column`) holds what its kind says, or nothing.
std::optional<PrefsValue> ReadValue(const SqliteStatement& row, std::string_view kind, int column) {
    const int type = row.ColumnType(column);
    if (kind == kKindNames[0] && type == SQLITE_INTEGER) {
        const std::int64_t value = row.ColumnInt(column);
        if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return PrefsValue(static_cast<std::int32_t>(value));
    }
    if (kind == kKindNames[1] && type == SQLITE_FLOAT) return PrefsValue(static_cast<float>(row.ColumnDouble(column)));
    // SQLite stores a NaN as NULL, so that is how a saved NaN comes back.
    if (kind == kKindNames[1] && type == SQLITE_NULL) return PrefsValue(std::numeric_limits<float>::quiet_NaN());
    if (kind == kKindNames[2] && type == SQLITE_TEXT) return PrefsValue(row.ColumnText(column));
    return std::nullopt;
}

// A row this store did not write the way it writes them (a value of another type than its kind says, an int out
// of 32-bit range, a kind the CHECK would refuse in a table made without it, a NULL key) is skipped with a
// warning, while the file and its other rows are kept: such a row can only come from outside this store, it
// costs only its own key (which then reads its default), and moving the whole file aside would throw every good
// value of the player away with it. The skipped row stays in the file until that key is set or deleted.
PrefsValues ReadRows(SqliteDatabase& db, const std::filesystem::path& file) {
    PrefsValues values;
    SqliteStatement rows = db.Prepare("SELECT key, kind, value FROM prefs");
    while (rows.Step()) {
        if (rows.ColumnType(0) != SQLITE_TEXT) {
            Log::Warning("Preferences: skipped a row without a text key in " + file.string());
            continue;
        }
        std::string key = rows.ColumnText(0);
        const std::string kind = rows.ColumnText(1);
        std::optional<PrefsValue> value = ReadValue(rows, kind, 2);
        if (!value) {
            Log::Warning("Preferences: skipped the unreadable row \"" + key + "\" (kind '" + kind + "') in " +
                         file.string());
            continue;
        }
        values.emplace(std::move(key), std::move(*value));
    }
    return values;
}

// Only the prefs table is this store's. A trigger in the file would run on every Save (and could zero a value or
// delete rows), a view could be made to look like data; both are dropped, and the log keeps what was there.
void DropForeignSchema(SqliteDatabase& db, const std::filesystem::path& file) {
    std::vector<std::pair<std::string, std::string>> found;  // type, name
    SqliteStatement entries = db.Prepare("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view')");
    while (entries.Step()) found.emplace_back(entries.ColumnText(0), entries.ColumnText(1));
    for (const auto& [type, name] : found) {
        // %w quotes the name as an identifier, whatever it holds.
        char* sql = sqlite3_mprintf(type == "trigger" ? "DROP TRIGGER IF EXISTS \"%w\"" : "DROP VIEW IF EXISTS \"%w\"",
                                    name.c_str());
        if (!sql) throw SqliteError(SQLITE_NOMEM, "drop " + type + " " + name + ": out of memory");
        const std::unique_ptr<char, decltype(&sqlite3_free)> owned(sql, &sqlite3_free);
        db.Execute(sql);
        Log::Warning("Preferences: dropped the " + type + " \"" + name + "\" found in " + file.string() +
                     "; only the prefs table belongs there");
    }
}

void BindValue(SqliteStatement& statement, int index, const PrefsValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) statement.BindInt(index, *i);
    else if (const auto* f = std::get_if<float>(&value)) statement.BindDouble(index, *f);
    else statement.BindText(index, std::get<std::string>(value));
}

// The rows of a file read without writing anything; empty when it has no prefs table.
PrefsValues ReadWithout(SqliteDatabase::Access access, const std::filesystem::path& file) {
    SqliteDatabase db(file, access);
    Configure(db, kReadBusyTimeoutMs);
    CheckIntegrity(db);
    return CheckShape(db) ? ReadRows(db, file) : PrefsValues{};
}

bool HasWalContent(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file.string() + "-wal", error);
    return !error && size > 0;
}

}  // namespace

PrefsValues PrefsTable::ReadOnly(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing) && !missing) return {};
    try {
        try {
            return ReadWithout(SqliteDatabase::Access::ReadOnly, file);
        } catch (const SqliteError& error) {
            // Reading a WAL file needs a -shm; without one only the file alone can be read, and only when no
            // committed pages wait in a -wal.
            if (IsDamage(error) || HasWalContent(file)) throw;
        }
        return ReadWithout(SqliteDatabase::Access::Immutable, file);
    } catch (const SqliteError& error) {
        if (IsDamage(error)) throw PrefsFileDamaged(error.what());
        throw;
    }
}

std::unique_ptr<PrefsTable> PrefsTable::Open(const std::filesystem::path& file, PrefsValues& values,
                                             int busyTimeoutMs) {
    try {
        SqliteDatabase db(file);
        if (db.ReadOnly()) throw SqliteError(SQLITE_READONLY, "open " + file.string() + ": the file cannot be written");
        Configure(db, busyTimeoutMs);
        // Everything that may find damage only reads, so a file moved aside keeps the bytes it had.
        CheckIntegrity(db);
        PrefsValues loaded = CheckShape(db) ? ReadRows(db, file) : PrefsValues{};
        sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        DropForeignSchema(db, file);

        {
            SqliteStatement mode = db.Prepare("PRAGMA journal_mode = WAL");
            if (mode.Step() && mode.ColumnText(0) != "wal")
                Log::Warning("Preferences: " + file.string() + " stays in journal mode " + mode.ColumnText(0) +
                             " (saves are still atomic, only slower)");
        }
        db.Execute("PRAGMA synchronous = FULL");
        db.Execute(kWalAutoCheckpoint);
        db.Execute(kJournalSizeLimit);
        // The CHECK on kind stays in the schema for any other writer. This connection only ever writes the names
        // in kKindNames, and SQLite evaluates that three-name IN list by building a temporary b-tree for every
        // row written, which took most of the time of a Save.
        db.Execute("PRAGMA ignore_check_constraints = ON");
        db.Execute(kCreateTable);
        // A file or folder that lets SQLite read but not write shows only when a write begins (a -shm that can only
        // be opened for reading makes the connection read-only): find out now, not at the first Save.
        db.Execute("BEGIN IMMEDIATE");
        db.Execute("ROLLBACK");

        std::unique_ptr<PrefsTable> table(new PrefsTable(std::move(db)));
        values = std::move(loaded);
        return table;
    } catch (const SqliteError& error) {
        if (IsDamage(error)) throw PrefsFileDamaged(error.what());
        throw;
    }
}

PrefsTable::PrefsTable(SqliteDatabase db)
    : db_(std::move(db)), upsert_(db_.Prepare(kUpsert)), delete_(db_.Prepare(kDelete)) {}

bool PrefsTable::Checkpoint() {
    return sqlite3_wal_checkpoint_v2(db_.Handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

void PrefsTable::Write(const PrefsChanges& changes, const PrefsValues& values, int busyTimeoutMs) {
    sqlite3_busy_timeout(db_.Handle(), busyTimeoutMs);
    SqliteTransaction transaction(db_);
    if (changes.deleteAll) db_.Execute("DELETE FROM prefs");
    for (const std::string& key : changes.keys) {
        const auto found = values.find(key);
        if (found == values.end()) {
            delete_.BindText(1, key);
            delete_.Run();
            continue;
        }
        upsert_.BindText(1, key);
        upsert_.BindText(2, kKindNames[found->second.index()]);
        BindValue(upsert_, 3, found->second);
        upsert_.Run();
    }
    transaction.Commit();
}

}  // namespace Platform
