/*
 * Checks PrefsStore on healthy files and on some that refuse writes, by setting values, saving,
 * and looking at the result from outside. A change shows in the store at once but goes to the file
 * at Save, so tests open a second store or connection on the same path to see what was written.
 * Values travel as PrefsValue, whose active alternative is the kind, so one table of entries can
 * mix ints, floats and strings. Extra SQLite connections serve as an observer or as the source of
 * a refusal.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/SqliteDatabase.h"
#include "platform/util/Log.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

using namespace Platform;
using namespace DollTest::Prefs;
using namespace std::string_literals;

namespace {

struct Entry {
    std::string key;
    PrefsValue value;
};

// Builds a mebibyte of printable text cycling through the 90 characters from '!' to 'z'. 90 does
// not divide a power of two, so text shifted by 4096 bytes would not match.
std::string LongText() {
    std::string text(1 << 20, ' ');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('!' + i % 90);
    return text;
}

// Values at the edges of each kind, text that would change the SQL if it were pasted into it, and keys that are
// awkward in their own right.
std::vector<Entry> AwkwardEntries() {
    using Float = std::numeric_limits<float>;
    // The s suffix keeps what follows an embedded nul: the "before" and "after" text has 12
    // characters, where a plain literal would convert to the first 6. NaN is a special case
    // because it never equals itself and SQLite stores a bound NaN as NULL.
    return {
        {"int zero", 0},
        {"int minus one", -1},
        {"int min", std::numeric_limits<std::int32_t>::min()},
        {"int max", std::numeric_limits<std::int32_t>::max()},
        {"float integral", 2.0f},
        {"float fraction", 3.14159274f},
        {"float negative zero", -0.0f},
        {"float smallest denormal", Float::denorm_min()},
        {"float max", Float::max()},
        {"float lowest", Float::lowest()},
        {"float infinity", Float::infinity()},
        {"float minus infinity", -Float::infinity()},
        {"float nan", Float::quiet_NaN()},
        {"string empty", ""s},
        {"string quotes", "it's \"quoted\" `here`"s},
        {"string injection", "'; DROP TABLE prefs; --"s},
        {"string parameter markers", "?1 ?2 :name @at $dollar"s},
        {"string unicode", "Ünïcödé ✓ 人形 🎎"s},
        {"string embedded nul", "before\0after"s},
        {"string long", LongText()},
        {""s, 7},
        {"'; DROP TABLE prefs; --"s, 8},
        {"x' OR '1'='1"s, 9},
        {"ключ 🔑"s, 10},
        {"nul\0key"s, 11},
        {std::string(10000, 'k'), 12},
    };
}

TEST(PrefsStore, MissingKeysReadTheirDefaults) {
    PrefsTestDir dir;
    auto store = PrefsStore::Open(dir.File());
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetInt("missing", 42), 42);
    EXPECT_EQ(store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(store->GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store->GetString("missing"), "");
    EXPECT_EQ(store->GetString("missing", "Player001"), "Player001");
}

TEST(PrefsStore, AwkwardKeysAndValuesSurviveSaveAndReopen) {
    PrefsTestDir dir;
    const auto entries = AwkwardEntries();
    {
        auto store = PrefsStore::Open(dir.File());
        for (const auto& [key, value] : entries) SetValue(*store, key, value);
        ASSERT_TRUE(store->Save());
    }
    auto reopened = PrefsStore::Open(dir.File());
    for (const auto& [key, value] : entries) {
        // One key is 10000 characters long, so the trace shows the first 40.
        SCOPED_TRACE("key \"" + key.substr(0, 40) + "\"");
        ExpectStored(*reopened, key, value);
    }
    // As many rows as entries means that no key was lost or merged with another, and that the DROP
    // TABLE texts were stored and not run.
    EXPECT_EQ(ReadDiskRows(dir.File()).size(), entries.size());
}

TEST(PrefsStore, KeepsTheTableItsKindsAndJournalOnDisk) {
    PrefsTestDir dir;
    auto store = PrefsStore::Open(dir.File());
    store->SetInt("i", 1);
    store->SetFloat("f", 2.0f);
    store->SetString("s", "3");
    ASSERT_TRUE(store->Save());

    // Each row pairs the kind with SQLite's storage class; 2.0 has to stay real although it is a
    // whole number.
    const std::map<std::string, DiskRow> expected{
        {"i", {"int", "integer"}}, {"f", {"float", "real"}}, {"s", {"string", "text"}}};
    EXPECT_EQ(ReadDiskRows(dir.File()), expected);
    // sqlite_master keeps the text of the CREATE statement, so this pins the column list and the
    // CHECK down to their spacing.
    EXPECT_EQ(QueryText(dir.File(), "SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs (key TEXT PRIMARY KEY, "
              "kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value)");
    // WAL mode is recorded in the database file, so a query made apart from the store sees it.
    EXPECT_EQ(QueryText(dir.File(), "PRAGMA journal_mode"), "wal");
}

TEST(PrefsStore, ReadsOfAnotherKindAnswerTheDefault) {
    // Values that a lenient read could convert: 2.5 could be cut to 2, and the text 12 parsed as a
    // number.
    const std::vector<Entry> stored{{"int", 5}, {"zero", 0}, {"float", 2.5f}, {"numeric text", "12"s},
                                    {"empty text", ""s}};
    PrefsTestDir dir;
    auto store = PrefsStore::Open(dir.File());
    for (const auto& [key, value] : stored) SetValue(*store, key, value);
    ASSERT_TRUE(store->Save());
    auto reopened = PrefsStore::Open(dir.File());

    // Asks both the store that set the values and one that loaded them from disk, as either could
    // lose the kind.
    for (const PrefsStore* view : {store.get(), reopened.get()}) {
        for (const auto& [key, value] : stored) {
            for (std::size_t kind = 0; kind < std::variant_size_v<PrefsValue>; ++kind) {
                if (kind == value.index()) continue;
                EXPECT_TRUE(ReadsDefault(*view, key, kind)) << key << " read as kind " << kind;
            }
        }
    }
}

TEST(PrefsStore, SettingAnotherKindReplacesTheKey) {
    // The pairs run in a ring: int to string, string to float, float to int.
    const std::vector<std::pair<PrefsValue, PrefsValue>> replacements{
        {7, "seven"s}, {"seven"s, 7.5f}, {7.5f, 7}};
    for (const auto& [before, after] : replacements) {
        SCOPED_TRACE("kind " + std::to_string(before.index()) + " to kind " + std::to_string(after.index()));
        PrefsTestDir dir;
        auto store = PrefsStore::Open(dir.File());
        // Saved first, so the second Save meets a row already on disk and has to replace it rather
        // than add one.
        SetValue(*store, "k", before);
        ASSERT_TRUE(store->Save());
        SetValue(*store, "k", after);
        ASSERT_TRUE(store->Save());

        auto reopened = PrefsStore::Open(dir.File());
        ExpectStored(*reopened, "k", after);
        EXPECT_TRUE(ReadsDefault(*reopened, "k", before.index()));
        EXPECT_EQ(ReadDiskRows(dir.File()).size(), 1u);
    }
}

// Runs each change twice from the same saved values: dropped without Save it must leave the file
// as it was, and saved it must produce the values in after.
TEST(PrefsStore, ChangesReachTheFileOnlyOnSave) {
    using Values = std::map<std::string, std::int32_t>;
    struct Case {
        const char* name;
        std::function<void(PrefsStore&)> change;
        Values after;
    };
    const Values saved{{"a", 1}, {"b", 2}};
    // The combined changes check order within one Save: deleting all and then setting c leaves c
    // alone, while setting c and deleting it again gives back the saved pair.
    const std::vector<Case> cases{
        {"set a new key", [](PrefsStore& s) { s.SetInt("c", 3); }, {{"a", 1}, {"b", 2}, {"c", 3}}},
        {"overwrite a key", [](PrefsStore& s) { s.SetInt("a", 10); }, {{"a", 10}, {"b", 2}}},
        {"delete a key", [](PrefsStore& s) { s.DeleteKey("a"); }, {{"b", 2}}},
        {"delete all, then set", [](PrefsStore& s) { s.DeleteAll(); s.SetInt("c", 3); }, {{"c", 3}}},
        {"delete all", [](PrefsStore& s) { s.DeleteAll(); }, {}},
        {"set, then delete", [](PrefsStore& s) { s.SetInt("c", 3); s.DeleteKey("c"); }, saved},
        {"delete, then set again", [](PrefsStore& s) { s.DeleteKey("a"); s.SetInt("a", 5); }, {{"a", 5}, {"b", 2}}},
    };
    // Compares both ways: the wanted keys must read their values, and the keys on disk must be
    // exactly those. A row a left over after its deletion would enter onDisk and break the match.
    // No case stores -1, so a missing key cannot pass for a stored one.
    const auto expectHolds = [](const PrefsStore& store, const Values& values, const std::filesystem::path& file) {
        for (const auto& [key, value] : values) EXPECT_EQ(store.GetInt(key, -1), value) << key;
        const auto rows = ReadDiskRows(file);
        Values onDisk;
        for (const auto& [key, row] : rows) onDisk[key] = store.GetInt(key, -1);
        EXPECT_EQ(onDisk, values);
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsTestDir dir;
        {
            auto store = PrefsStore::Open(dir.File());
            for (const auto& [key, value] : saved) store->SetInt(key, value);
            ASSERT_TRUE(store->Save());
        }
        {
            auto store = PrefsStore::Open(dir.File());
            c.change(*store);
            // The store answers with the change before any Save.
            for (const auto& [key, value] : c.after) EXPECT_EQ(store->GetInt(key, -1), value) << key;
        }  // dropped unsaved
        {
            auto store = PrefsStore::Open(dir.File());
            expectHolds(*store, saved, dir.File());
            c.change(*store);
            ASSERT_TRUE(store->Save());
        }
        auto store = PrefsStore::Open(dir.File());
        expectHolds(*store, c.after, dir.File());
    }
}

TEST(PrefsStore, SaveWritesOnlyWhenSomethingChanged) {
    struct Step {
        const char* name;
        std::function<void(PrefsStore&)> change;
        bool writes;
    };
    // The steps share one store, so each starts from what the ones before it left. The floats rule
    // out a plain == test: NaN never equals NaN and would be written again, while -0.0 equals 0.0
    // and its new sign would be missed.
    const std::vector<Step> steps{
        {"nothing", [](PrefsStore&) {}, false},
        {"the same int again", [](PrefsStore& s) { s.SetInt("i", 1); }, false},
        {"the same string again", [](PrefsStore& s) { s.SetString("s", "x"); }, false},
        {"the same NaN again", [](PrefsStore& s) { s.SetFloat("f", std::numeric_limits<float>::quiet_NaN()); }, false},
        {"a new int", [](PrefsStore& s) { s.SetInt("i", 2); }, true},
        {"negative zero over zero", [](PrefsStore& s) { s.SetFloat("z", -0.0f); }, true},
        {"a key deleted", [](PrefsStore& s) { s.DeleteKey("s"); }, true},
    };
    PrefsTestDir dir;
    auto store = PrefsStore::Open(dir.File());
    store->SetInt("i", 1);
    store->SetString("s", "x");
    store->SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("z", 0.0f);
    ASSERT_TRUE(store->Save());

    // data_version moves when another connection commits, so it shows whether Save wrote anything.
    SqliteDatabase observer(dir.File());
    // SQLite's counter is comparable only between reads on the same connection, so observer stays
    // open through all the steps.
    const auto dataVersion = [&observer] {
        auto query = observer.Prepare("PRAGMA data_version");
        query.Step();
        return query.ColumnInt(0);
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const auto before = dataVersion();
        step.change(*store);
        // Save answers true even when there was nothing to write.
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(dataVersion() != before, step.writes);
    }
}

TEST(PrefsStore, FailedSaveWritesNothingAndKeepsItsChangesForTheNext) {
    PrefsTestDir dir;
    auto store = PrefsStore::Open(dir.File());
    store->SetInt("first", 1);
    store->SetString("refused", "2");

    // Creating the trigger needs the prefs table, so Open has to have made it before any Save.
    SqliteDatabase other(dir.File());
    // ABORT undoes the failing statement alone and leaves the transaction open, so a row for first
    // inserted before it goes away only if the whole transaction is rolled back.
    other.Execute("CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
                  "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    {
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(log.Contains("refused by the test"));
        EXPECT_TRUE(log.Contains(dir.File().string()));
    }
    EXPECT_TRUE(ReadDiskRows(dir.File()).empty()) << "a failed Save must write none of its changes";
    EXPECT_EQ(store->GetInt("first"), 1);

    other.Execute("DROP TRIGGER refuse");
    // The values are not set again, so what is written here is what the failed Save kept.
    ASSERT_TRUE(store->Save());
    auto reopened = PrefsStore::Open(dir.File());
    EXPECT_EQ(reopened->GetInt("first"), 1);
    EXPECT_EQ(reopened->GetString("refused"), "2");
}

TEST(PrefsStore, AFileThatCannotBeCreatedLeavesTheStoreWorkingInMemory) {
    PrefsTestDir dir;
    WriteBytes(dir.Path() / "plain-file", "not a directory");
    // A path through a plain file cannot be created by anyone, root included, which permission
    // bits would not ensure.
    const auto file = dir.Path() / "plain-file" / "prefs.sqlite3";

    LogCapture log;
    auto store = PrefsStore::Open(file);
    EXPECT_TRUE(log.Contains(file.string()));
    EXPECT_EQ(store->Path(), file);

    store->SetInt("level", 4);
    EXPECT_EQ(store->GetInt("level"), 4);
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(store->Fault(), PrefsFault::ReadOnly);
    // Cleared so that the next check sees what the second Save logs and not the first report.
    log.Clear();
    EXPECT_FALSE(store->Save()) << "the changes are still pending";
    EXPECT_FALSE(log.Contains(file.string())) << "the same fault is logged once, not at every retry";
    EXPECT_TRUE(store->Pending());
    EXPECT_EQ(store->GetInt("level"), 4);
}

}  // namespace
