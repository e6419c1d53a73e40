#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsValues.h"

namespace Platform {

class PrefsTable;

// The player's preferences: int, float and string values by key, kept in memory and written to a SQLite file
// by Save. Getters never touch the file. A read of another kind than the key holds answers the default; a Set
// of another kind replaces the key's kind. Single-threaded, like the rest of the engine.
//
// Open never fails. A damaged file is moved aside (never deleted) and the store starts empty; a file that
// cannot be opened at all leaves the store working in memory only, with every Save failing. Destroying a store
// does not save it.
class PrefsStore {
public:
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file);
    // A store with no file, by design: Save succeeds and writes nothing. Path() is empty.
    static std::unique_ptr<PrefsStore> InMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    void SetInt(std::string_view key, std::int32_t value);
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetString(std::string_view key, std::string value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;
    // What the key holds, of whichever kind; null when missing. Valid until the key is next set or deleted.
    const PrefsValue* Value(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last successful Save in one transaction; with none, touches nothing.
    // On failure logs an error, keeps the changes for the next Save and returns false.
    bool Save();

    const std::filesystem::path& Path() const { return path_; }

private:
    explicit PrefsStore(std::filesystem::path file);
    void Connect();
    void Set(std::string_view key, PrefsValue value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path path_;
    std::unique_ptr<PrefsTable> table_;  // null when working in memory only
    PrefsValues values_;
    PrefsChanges changes_;
};

}  // namespace Platform
