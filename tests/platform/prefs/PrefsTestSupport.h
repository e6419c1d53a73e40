#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/PrefsStore.h"

namespace DollTest::Prefs {

// A new empty directory for one test, removed with everything in it afterwards.
class PrefsTestDir {
public:
    PrefsTestDir();
    ~PrefsTestDir();
    PrefsTestDir(const PrefsTestDir&) = delete;
    PrefsTestDir& operator=(const PrefsTestDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File() const { return path_ / "prefs.sqlite3"; }
    // The files a damaged prefs.sqlite3 was moved to (companions such as -wal not included).
    std::vector<std::filesystem::path> AsideFiles() const;

private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// A row as it sits in the file, read over a connection of its own, not through the store.
struct DiskRow {
    std::string kind;
    std::string storageClass;  // typeof(value)
    bool operator==(const DiskRow&) const = default;
};
std::map<std::string, DiskRow> ReadDiskRows(const std::filesystem::path& file);

// Sets `key` with the setter of `value`'s kind.
void SetValue(Platform::PrefsStore& store, std::string_view key, const Platform::PrefsValue& value);
// Expects `key` to hold exactly `expected`, read with the getter of its kind (floats compared by bits, so NaN
// and -0 count).
void ExpectStored(const Platform::PrefsStore& store, std::string_view key, const Platform::PrefsValue& expected);
// Whether reading `key` as `kind` (an index of PrefsValue's alternatives) answers the default it was given.
bool ReadsDefault(const Platform::PrefsStore& store, std::string_view key, std::size_t kind);

// The first row of a one-column query, as text.
std::string QueryText(const std::filesystem::path& file, const char* sql);

}  // namespace DollTest::Prefs
