#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsFault.h"
#include "platform/prefs/PrefsValues.h"

namespace Platform {

class PrefsTable;

// How long a Save waits for another program's lock on the file.
enum class SaveWait {
    Brief,    // during play: a frame must never wait on the disk; the changes are kept and tried again
    Patient,  // at quit, the last chance to write them
};

// The player's preferences: int, float and string values by key, kept in memory and written to a SQLite file
// by Save. Getters never touch the file. A read of another kind than the key holds answers the default; a Set
// of another kind replaces the key's kind. Single-threaded, like the rest of the engine.
//
// Open never fails. A damaged file is moved aside (never deleted) and the store starts empty. A file that can be
// read but not written (a read-only folder or file, a full disk, another program's lock) is read, and each Save
// tries again to open it for writing. A file that cannot be read at all leaves the store working in memory only,
// with every Save failing: writing this session's values, which started from defaults, would replace progress
// that was never read. Destroying a store does not save it.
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
    // On failure logs an error (once for each new fault), keeps the changes for the next Save and returns false.
    // A full disk first asks DiskSpace for space back and, if any was freed, tries once more.
    bool Save(SaveWait wait = SaveWait::Brief);

    // Changes that no Save has written yet.
    bool Pending() const { return !changes_.Empty(); }
    // Why the file cannot be written now: from the open, then from the last Save; None once a Save succeeds.
    PrefsFault Fault() const { return fault_; }
    // The first fault this store has met, once, for the player to be told; None before it and ever after.
    PrefsFault TakeFaultToReport();

    const std::filesystem::path& Path() const { return path_; }

private:
    explicit PrefsStore(std::filesystem::path file);
    void Connect();
    bool Reconnect(int busyTimeoutMs);
    void NoteFault(PrefsFault fault, const std::string& message);
    void Set(std::string_view key, PrefsValue value);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path path_;
    std::unique_ptr<PrefsTable> table_;  // null when working in memory only
    bool read_ = false;                  // the file's values were read (or there was no file): Reconnect may write
    PrefsFault fault_ = PrefsFault::None;
    bool faultReported_ = false;
    PrefsValues values_;
    PrefsChanges changes_;
};

}  // namespace Platform
