/*
 * Feeds PrefsStore::Open files that are broken as a whole and a file with single bad rows, and
 * checks what becomes of them. A broken file is renamed with its -wal and -shm companions and an
 * empty store takes its place; bad rows are skipped and stay in a file that remains in use. The
 * tests plant bytes or tables before Open, then compare the moved files, the log and the reopened
 * store. AsideName is also called directly, with a fixed time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/prefs/PrefsAside.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/util/Log.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

using namespace Platform;
using namespace DollTest::Prefs;
using namespace std::string_literals;

namespace {

// The fixed seed gives the same bytes on each run, so a failure can be repeated.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(rng());
    return bytes;
}

// A healthy store spread over many pages, so that cutting the file short or wiping a page hits real data.
void MakeFullStore(const std::filesystem::path& file) {
    auto store = PrefsStore::Open(file);
    for (int i = 0; i < 300; ++i) store->SetString("k" + std::to_string(i), std::string(200, 'a' + i % 26));
    ASSERT_TRUE(store->Save());
}

bool LoggedError(const LogCapture& log, const std::string& text) {
    for (const auto& [level, message] : log.Messages())
        if (level == LogLevel::Error && message.find(text) != std::string::npos) return true;
    return false;
}

TEST(PrefsStoreRecovery, DamagedFilesAreMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
    };
    const std::vector<Case> cases{
        {"random bytes", [](const auto& file) { WriteBytes(file, RandomBytes(8192, 7)); }},
        {"a prefs table with other columns",
         [](const auto& file) {
             SqliteDatabase(file).Execute(
                 "CREATE TABLE prefs (name TEXT, number INTEGER); INSERT INTO prefs VALUES ('k0', 10)");
         }},
        {"prefs is a view",
         [](const auto& file) {
             // The view offers key, kind and value columns with a plausible row, so a SELECT on
             // them would succeed; k0 must still not be read from it.
             SqliteDatabase(file).Execute(
                 "CREATE TABLE data (k, v); INSERT INTO data VALUES ('k0', 1);"
                 "CREATE VIEW prefs AS SELECT k AS key, 'int' AS kind, v AS value FROM data");
         }},
        {"a truncated database",
         [](const auto& file) {
             MakeFullStore(file);
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        {"a page wiped with zeros",
         [](const auto& file) {
             MakeFullStore(file);
             std::string bytes = ReadBytes(file);
             // Integer division rounds down to a page start: 81920 bytes are 20 pages, half is 10,
             // so the wipe begins at byte 40960 and the file header on the first page stays
             // intact.
             const std::size_t page = 4096, middle = bytes.size() / page / 2 * page;
             std::fill_n(bytes.begin() + middle, page, '\0');
             WriteBytes(file, bytes);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsTestDir dir;
        c.make(dir.File());
        // Taken before Open, which renames the file, so the moved copy can be compared byte for
        // byte.
        const std::string original = ReadBytes(dir.File());

        LogCapture log;
        auto store = PrefsStore::Open(dir.File());
        const auto aside = dir.AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), original);
        EXPECT_TRUE(LoggedError(log, aside[0].string()));
        EXPECT_FALSE(store->HasKey("k0"));

        // The replacement has to be a lasting store: after a Save the next Open must accept it,
        // leaving still one file aside.
        store->SetInt("level", 3);
        ASSERT_TRUE(store->Save());
        // Drops what the first Open logged so that the last check sees the second one alone.
        log.Clear();
        auto reopened = PrefsStore::Open(dir.File());
        EXPECT_EQ(reopened->GetInt("level"), 3);
        EXPECT_FALSE(reopened->HasKey("k0"));
        EXPECT_EQ(dir.AsideFiles().size(), 1u);
        EXPECT_FALSE(LoggedError(log, "")) << "no error once the new file is in place";
    }
}

// SQLite finds a -wal by the database's name, so one left behind would be paired with the new file
// put in its place.
TEST(PrefsStoreRecovery, WalAndShmFilesMoveWithTheDamagedFile) {
    PrefsTestDir dir;
    WriteBytes(dir.File(), RandomBytes(4096, 1));
    WriteBytes(dir.Path() / "prefs.sqlite3-wal", "old wal");
    WriteBytes(dir.Path() / "prefs.sqlite3-shm", "old shm");

    auto store = PrefsStore::Open(dir.File());
    const auto aside = dir.AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "old wal");
    // SQLite rebuilds the -shm index whenever it opens a -wal, so only its presence is owed.
    EXPECT_TRUE(std::filesystem::exists(aside[0].string() + "-shm"));
    store->SetInt("level", 1);
    EXPECT_TRUE(store->Save());
}

TEST(PrefsStoreRecovery, EachDamagedFileGetsANameOfItsOwn) {
    PrefsTestDir dir;
    std::vector<std::string> originals;
    // The rounds can fall within one second and so share a time stamp, which makes the names
    // collide unless they are counted up.
    for (unsigned seed = 1; seed <= 3; ++seed) {
        originals.push_back(RandomBytes(4096, seed));
        WriteBytes(dir.File(), originals.back());
        PrefsStore::Open(dir.File());
        std::filesystem::remove(dir.File());
    }
    std::vector<std::string> moved;
    for (const auto& file : dir.AsideFiles()) moved.push_back(ReadBytes(file));
    // The order of the listed names need not be the order of the rounds, so both sides are sorted.
    std::sort(originals.begin(), originals.end());
    std::sort(moved.begin(), moved.end());
    EXPECT_EQ(moved, originals);
}

TEST(PrefsStoreRecovery, AsideNameCountsUpWhileTaken) {
    struct Case {
        std::vector<std::string> existing;
        std::string expected;
    };
    const std::string stamp = "prefs.sqlite3.corrupt-20240102-030405";
    // In the last case only a -wal carries the stamp, yet the name counts as taken, since a moved
    // -wal would land on that file.
    const std::vector<Case> cases{
        {{}, stamp},
        {{stamp}, stamp + "-1"},
        {{stamp, stamp + "-1"}, stamp + "-2"},
        {{stamp + "-wal"}, stamp + "-1"},
    };
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024, the 202401 of
    // the stamp.
    when.tm_year = 2024 - 1900;
    when.tm_mon = 0;
    when.tm_mday = 2;
    when.tm_hour = 3;
    when.tm_min = 4;
    when.tm_sec = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        PrefsTestDir dir;
        for (const auto& name : c.existing) WriteBytes(dir.Path() / name, "taken");
        EXPECT_EQ(AsideName(dir.File(), when), dir.Path() / c.expected);
    }
}

TEST(PrefsStoreRecovery, UnreadableRowsAreSkippedAndTheRestKept) {
    struct Row {
        std::optional<std::string> key;  // none: a NULL key
        const char* kind;                // SQL literals: the rows are what some other writer left
        const char* value;
        std::optional<PrefsValue> readsAs;  // none: skipped
    };
    // Kind and SQLite storage class must agree, so even the whole number 2 is no float. 4294967296
    // is 2 to the 32nd, which cut to 32 bits would read as 0.
    const std::vector<Row> rows{
        {"lives", "'int'", "3", PrefsValue(3)},
        {"speed", "'float'", "1.5", PrefsValue(1.5f)},
        {"name", "'string'", "'Ann'", PrefsValue("Ann"s)},
        {"int as text", "'int'", "'abc'", std::nullopt},
        {"int as real", "'int'", "1.5", std::nullopt},
        {"int too large", "'int'", "4294967296", std::nullopt},
        {"float as text", "'float'", "'fast'", std::nullopt},
        {"float as int", "'float'", "2", std::nullopt},
        {"string as int", "'string'", "5", std::nullopt},
        {"string as blob", "'string'", "x'00ff'", std::nullopt},
        {"null string", "'string'", "NULL", std::nullopt},
        {"unknown kind", "'bool'", "1", std::nullopt},
        {std::nullopt, "'int'", "1", std::nullopt},
    };
    PrefsTestDir dir;
    {
        // Made without the CHECK, as an older or foreign writer might have, so that a bad kind can exist.
        SqliteDatabase db(dir.File());
        // value has no declared type, so SQLite keeps the literal's own storage class and 2 stays
        // an integer.
        db.Execute("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
        for (const auto& row : rows) {
            auto insert = db.Prepare("INSERT INTO prefs VALUES (?1, "s + row.kind + ", " + row.value + ")");
            // An unbound parameter is NULL, and SQLite allows NULL in a TEXT primary key.
            if (row.key) insert.BindText(1, *row.key);
            insert.Run();
        }
    }

    LogCapture log;
    auto store = PrefsStore::Open(dir.File());
    EXPECT_TRUE(dir.AsideFiles().empty());
    EXPECT_TRUE(log.Contains("without a text key"));
    for (const auto& row : rows) {
        if (!row.key) continue;
        SCOPED_TRACE(*row.key);
        if (row.readsAs) {
            ExpectStored(*store, *row.key, *row.readsAs);
        } else {
            EXPECT_FALSE(store->HasKey(*row.key));
            EXPECT_TRUE(log.Contains("\"" + *row.key + "\""));
        }
    }

    store->SetInt("lives", 4);
    ASSERT_TRUE(store->Save());
    // The table had 13 rows and lives was already one of them, so 13 shows its row replaced and no
    // other removed.
    EXPECT_EQ(QueryText(dir.File(), "SELECT count(*) FROM prefs"), std::to_string(rows.size()))
        << "skipped rows stay in the file";
    EXPECT_EQ(PrefsStore::Open(dir.File())->GetInt("lives"), 4);
}

}  // namespace
