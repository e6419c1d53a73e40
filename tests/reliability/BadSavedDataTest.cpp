#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <regex>

#include "platform/prefs/PlayerPrefs.h"
#include "tests/reliability/ReliabilitySupport.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/SqliteQuery.h"

using namespace DollTest;

namespace {

// The player's saved state the damage is done to: a worn hat, a name, gold, and a level past the designed ones,
// so that the game builds its course from the stored modules. Filler rows make the file several pages long.
const std::map<std::string, std::string> kSaved = {
    {"gold", "555"}, {"p_name", "Mina"}, {"level", "34"}, {"hat", "2"}, {"is_set_new_name", "1"},
};
constexpr int kFillerRows = 300;

// A data directory of its own for one case: the good state is saved, damaged from outside, and the game started.
class SavedGame {
public:
    const std::filesystem::path& dir() const { return data_.path(); }
    std::filesystem::path Prefs() const { return PrefsFile(data_.path()); }

    void SaveGoodState() const {
        Platform::PlayerPrefs::Open(Prefs());
        for (const auto& [key, value] : kSaved) {
            if (key == "p_name")
                Platform::PlayerPrefs::SetString(key, value);
            else
                Platform::PlayerPrefs::SetInt(key, std::stoi(value));
        }
        for (int i = 0; i < kFillerRows; ++i)
            Platform::PlayerPrefs::SetString("filler_" + std::to_string(i), std::string(40, 'x'));
        EXPECT_TRUE(Platform::PlayerPrefs::Close());
    }

    // Runs SQL on the saved file the way an outside tool would, bypassing the game's store.
    void Damage(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Prefs().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    // Boots the game for a few frames (enough to load the profile and build the course) and quits, saving.
    ProcessResult Start() const {
        ProcessRunner game;
        game.Start({"--headless", "--frames", "30", "--data-dir", dir().string(), "--log-level", "info"});
        return game.FinishWithin(kGameTimeLimit);
    }

    std::string Log() const { return ReadFile(dir() / "dollrun.log"); }
    std::map<std::string, std::string> Saved() const { return SavedPrefs(dir()); }

private:
    TempDir data_;
};

std::string ValueOf(const std::map<std::string, std::string>& saved, const std::string& key) {
    const auto found = saved.find(key);
    return found == saved.end() ? "(missing)" : found->second;
}

// A saved value of the wrong kind, out of range or unreadable is replaced, with a line naming it, and every other
// saved value is kept as it was.
TEST(BadSavedData, ABadValueIsReplacedNamingItsKeyAndTheRestIsKept) {
    struct Case {
        const char* what;
        const char* damage;    // SQL on the saved file
        const char* key;       // the key damaged
        const char* logged;    // a line of the log says this
        const char* replaced;  // the key's value afterwards
    };
    const Case cases[] = {
        {"text for gold", "UPDATE prefs SET kind = 'string', value = 'lots' WHERE key = 'gold'", "gold", "\"gold\"",
         "10"},
        {"a fraction for the level", "UPDATE prefs SET kind = 'float', value = 3.5 WHERE key = 'level'", "level",
         "\"level\"", "0"},
        {"a number for the name", "UPDATE prefs SET kind = 'int', value = 7 WHERE key = 'p_name'", "p_name",
         "\"p_name\"", "Player001"},
        {"an int row holding text", "UPDATE prefs SET value = 'abc' WHERE key = 'level'", "level", "\"level\"", "0"},
        {"a level beyond 32 bits", "UPDATE prefs SET value = 1000000000000 WHERE key = 'level'", "level", "\"level\"",
         "0"},
        {"a negative level", "UPDATE prefs SET value = -5 WHERE key = 'level'", "level", "\"level\"", "0"},
        {"a hat past the list", "UPDATE prefs SET value = 50 WHERE key = 'hat'", "hat", "\"hat\"", "99"},
        {"a negative hat", "UPDATE prefs SET value = -2 WHERE key = 'hat'", "hat", "\"hat\"", "99"},
        {"a body past the list", "INSERT INTO prefs VALUES ('body', 'int', 10)", "body", "\"body\"", "0"},
        {"a pet past the list", "INSERT INTO prefs VALUES ('pet', 'int', 2147483647)", "pet", "\"pet\"", "99"},
        {"a flag past the list", "INSERT INTO prefs VALUES ('p_flag', 'int', 100000)", "p_flag", "\"p_flag\"", "0"},
        {"a negative flag", "INSERT INTO prefs VALUES ('p_flag', 'int', -1)", "p_flag", "\"p_flag\"", "0"},
        {"an unknown runner type", "INSERT INTO prefs VALUES ('player_type', 'int', 7)", "player_type",
         "\"player_type\"", "0"},
        // Quantities beyond their range come back at the nearest bound.
        {"the largest level", "UPDATE prefs SET value = 2147483647 WHERE key = 'level'", "level",
         "\"level\" = 2147483647 is out of range; using 2147483646", "2147483646"},
        {"negative gold", "UPDATE prefs SET value = -50 WHERE key = 'gold'", "gold",
         "\"gold\" = -50 is out of range; using 0", "0"},
        {"a negative video count", "INSERT INTO prefs VALUES ('h_vi_3', 'int', -4)", "h_vi_3", "\"h_vi_3\" = -4", "0"},
        {"a time online before 2015", "INSERT INTO prefs VALUES ('last_time_online', 'int', -100)", "last_time_online",
         "\"last_time_online\" = -100 is out of range", nullptr},
        {"a name of 10 MB", "UPDATE prefs SET value = replace(hex(zeroblob(5242880)), '0', 'A') WHERE key = 'p_name'",
         "p_name", "\"p_name\" (10485760 bytes) is not a name", "AAAAAAAAAAAAAAAA"},
        {"a stored course naming a module that is not there",
         "INSERT INTO prefs VALUES ('lv_random', 'int', 1), ('md_random_0', 'int', 1), ('index_random_0', 'int', 999)",
         "index_random_0", "stored course names module 999", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame game;
        game.SaveGoodState();
        game.Damage(c.damage);
        const ProcessResult r = game.Start();
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(game.Log().find(c.logged), std::string::npos) << game.Log();
        const auto saved = game.Saved();
        for (const auto& [key, value] : kSaved) {
            if (key == c.key) continue;
            EXPECT_EQ(ValueOf(saved, key), value) << key;
        }
        EXPECT_EQ(ValueOf(saved, "filler_0"), std::string(40, 'x'));
        if (c.replaced) {
            EXPECT_EQ(ValueOf(saved, c.key), c.replaced);
        } else {
            EXPECT_NE(ValueOf(saved, c.key), "999");
        }
        EXPECT_TRUE(AsideFiles(game.dir()).empty());
    }
}

// Nothing in the file's schema but the prefs table runs: triggers that would zero the gold or wipe rows on every
// save, and a view, are dropped with a line naming each, and every value is kept.
TEST(BadSavedData, TriggersAndViewsPlantedInTheFileAreDroppedAndNeverRun) {
    SavedGame game;
    game.SaveGoodState();
    game.Damage(
        "CREATE TRIGGER zero_gold AFTER UPDATE ON prefs BEGIN UPDATE prefs SET value = 0 WHERE key = 'gold'; END;"
        "CREATE TRIGGER \"wipe \"\"all\"\"\" AFTER INSERT ON prefs BEGIN DELETE FROM prefs WHERE key <> NEW.key; END;"
        "CREATE VIEW looks_like_prefs AS SELECT key, kind, value FROM prefs");
    const ProcessResult r = game.Start();
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* named : {"trigger \"zero_gold\"", "trigger \"wipe \"all\"\"", "view \"looks_like_prefs\""})
        EXPECT_NE(game.Log().find(std::string("dropped the ") + named), std::string::npos) << game.Log();
    const auto saved = game.Saved();
    for (const auto& [key, value] : kSaved) EXPECT_EQ(ValueOf(saved, key), value) << key;
    EXPECT_EQ(ValueOf(saved, "filler_0"), std::string(40, 'x'));
    EXPECT_TRUE(QuerySqlite(game.Prefs(), "SELECT name FROM sqlite_master WHERE type IN ('trigger', 'view')").empty());
}

// The integer lists are saved as text. Garbage there reads as the pieces that are numbers (the rest logged), the
// feature behind each list checks what is left, and the next save writes well-formed lists over it; the game
// starts as usual and keeps the player's progress.
TEST(BadSavedData, GarbageListTextIsReadAsFarAsItGoesAndSavedWellFormed) {
    const std::vector<std::pair<std::string, std::string>> lists = {
        {"lstClaimedNum", "1,,x,99999999999,"}, {"Lst_Challenge_Target", "-"}, {"claim_s_c_l_i2", ",,,"},
        {"s_R_l_i2", std::string(5000, '9')},
    };
    SavedGame game;
    game.SaveGoodState();
    for (const auto& [key, text] : lists)
        game.Damage("INSERT INTO prefs VALUES ('" + key + "', 'string', '" + text + "')");
    const ProcessResult r = game.Start();
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto saved = game.Saved();
    for (const auto& [key, text] : lists) {
        const std::string now = ValueOf(saved, key);
        EXPECT_NE(now, text) << key;
        // Decimal numbers, one comma between each two, or nothing.
        EXPECT_TRUE(std::regex_match(now, std::regex("(-?[0-9]+(,-?[0-9]+)*)?"))) << key << " = " << now;
    }
    EXPECT_EQ(ValueOf(saved, "gold"), kSaved.at("gold"));
}

// A file that is no usable database is moved aside with its bytes as they were, never deleted, and the game
// starts from defaults and saves into a new file.
TEST(BadSavedData, ADamagedFileIsMovedAsideAndTheGameStartsAfresh) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> damage;
    };
    const Case cases[] = {
        {"cut in half",
         [](const std::filesystem::path& file) {
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        {"not a database at all", [](const std::filesystem::path& file) {
             std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(3000, '#') << " not a database\n";
         }},
        {"a page of zeros over the schema", [](const std::filesystem::path& file) {
             std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
             out.seekp(100);
             out << std::string(3000, '\0');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGame game;
        game.SaveGoodState();
        c.damage(game.Prefs());
        const std::string damaged = ReadFile(game.Prefs());

        const ProcessResult r = game.Start();
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(game.Log().find("is damaged"), std::string::npos) << game.Log();
        const auto aside = AsideFiles(game.dir());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), damaged);
        EXPECT_NE(game.Log().find(aside[0].string()), std::string::npos) << "the log names where the file went";
        EXPECT_EQ(PrefsIntegrity(game.dir()), "ok");
        EXPECT_EQ(ValueOf(game.Saved(), "gold"), "10");
    }
}

// A torn write-ahead log next to a sound file is ignored by SQLite: every saved value is still there.
TEST(BadSavedData, AGarbageWriteAheadLogCostsNothing) {
    SavedGame game;
    game.SaveGoodState();
    std::ofstream(game.Prefs().string() + "-wal", std::ios::binary) << std::string(10000, '\x5a');
    const ProcessResult r = game.Start();
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto saved = game.Saved();
    for (const auto& [key, value] : kSaved) EXPECT_EQ(ValueOf(saved, key), value) << key;
    EXPECT_TRUE(AsideFiles(game.dir()).empty());
}

// A store that cannot be opened at all (here a directory in its place) leaves the game playing in memory, with
// an error saying so, the exit code for unsaved progress, and the thing in the way untouched.
TEST(BadSavedData, AnUnopenableStoreLetsTheGameRunWithoutSaving) {
    SavedGame game;
    std::filesystem::create_directories(game.Prefs() / "keep");
    const ProcessResult r = game.Start();
    ASSERT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("dollrun: the progress of this session could not be saved"), std::string::npos) << r.err;
    EXPECT_NE(game.Log().find("Preferences: cannot open"), std::string::npos) << game.Log();
    EXPECT_TRUE(std::filesystem::is_directory(game.Prefs() / "keep"));
}

}  // namespace
