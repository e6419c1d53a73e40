/*
 * Gives the preference tests a throwaway directory and two ways to look at a preferences database.
 * The store helpers go through PrefsStore and pick the setter or getter from the alternative that
 * a PrefsValue holds. ReadDiskRows and QueryText open a connection of their own on each call
 * instead, so they see what has been committed to the file and not what a store merely remembers.
 */
#include "tests/platform/prefs/PrefsTestSupport.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/prefs/SqliteDatabase.h"

namespace DollTest::Prefs {

PrefsTestDir::PrefsTestDir() {
    // mkdtemp writes the directory's final name over the six X's in place, so the pattern must be
    // a writable string that ends in them.
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "dollrun-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
}

PrefsTestDir::~PrefsTestDir() {
    // With an error_code, remove_all reports a file it cannot delete without throwing, and a throw
    // from this destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::filesystem::path> PrefsTestDir::AsideFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        const std::string name = entry.path().filename().string();
        // A companion such as prefs.sqlite3.corrupt-1-wal passes the prefix test too, so only its
        // suffix tells it from a database.
        const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with("prefs.sqlite3.corrupt-") && !companion) found.push_back(entry.path());
    }
    return found;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::map<std::string, DiskRow> ReadDiskRows(const std::filesystem::path& file) {
    std::map<std::string, DiskRow> rows;
    if (!std::filesystem::exists(file)) return rows;
    Platform::SqliteDatabase db(file);
    // typeof names the storage class SQLite really used, so a number kept as text shows up as
    // "text" here.
    auto query = db.Prepare("SELECT key, kind, typeof(value) FROM prefs");
    while (query.Step()) rows[query.ColumnText(0)] = {query.ColumnText(1), query.ColumnText(2)};
    return rows;
}

void SetValue(Platform::PrefsStore& store, std::string_view key, const Platform::PrefsValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) store.SetInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    else store.SetString(key, std::get<std::string>(value));
}

void ExpectStored(const Platform::PrefsStore& store, std::string_view key, const Platform::PrefsValue& expected) {
    ASSERT_TRUE(store.HasKey(key));
    // Each default differs from the expected value, so a read of the wrong kind cannot pass.
    if (const auto* i = std::get_if<std::int32_t>(&expected)) {
        // Flipping every bit can never give the same number back: for 5 the default is -6.
        EXPECT_EQ(store.GetInt(key, ~*i), *i);
    } else if (const auto* f = std::get_if<float>(&expected)) {
        // The default is the flipped bit pattern: 1.0f is 0x3F800000, so the getter is offered
        // 0xC07FFFFF.
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(*f);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(key, std::bit_cast<float>(~bits))), bits)
            << "read " << store.GetFloat(key) << ", expected " << *f;
    } else {
        const auto& text = std::get<std::string>(expected);
        EXPECT_EQ(store.GetString(key, text + "!"), text);
    }
}

bool ReadsDefault(const Platform::PrefsStore& store, std::string_view key, std::size_t kind) {
    switch (kind) {
        case 0: return store.GetInt(key, -24681) == -24681;
        // -246.8125 has an exact float form, so comparing with == is sound. A key that really
        // holds one of these three probe values also counts as reading the default.
        case 1: return store.GetFloat(key, -246.8125f) == -246.8125f;
        default: return store.GetString(key, "<default>") == "<default>";
    }
}

std::string QueryText(const std::filesystem::path& file, const char* sql) {
    Platform::SqliteDatabase db(file);
    auto query = db.Prepare(sql);
    // A query without rows and a first row with empty text both come back as an empty string.
    return query.Step() ? query.ColumnText(0) : std::string();
}

}  // namespace DollTest::Prefs
