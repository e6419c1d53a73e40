#include "platform/prefs/PrefsStore.h"

#include <bit>
#include <cstdint>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/prefs/PrefsAside.h"
#include "platform/prefs/PrefsTable.h"
#include "platform/prefs/SqliteError.h"
#include "platform/util/DiskSpace.h"
#include "platform/util/Log.h"

namespace Platform {
namespace {

// A frame must not wait on another program's lock; the game's own saves are tried again later. At quit there is
// no frame left to keep, and the changes have no later chance.
constexpr int kBriefWaitMs = 10;
constexpr int kPatientWaitMs = 2000;
// A file that another program holds at start-up is read without writing, and written by a later Save: no need to
// hold up the start for long.
constexpr int kOpenWaitMs = 250;

// Floats compare by their bits, so that setting -0 over 0 is a change and setting NaN over NaN is not.
bool Identical(const PrefsValue& a, const PrefsValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& file) {
    std::unique_ptr<PrefsStore> store(new PrefsStore(file));
    store->Connect();
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() { return std::unique_ptr<PrefsStore>(new PrefsStore({})); }

PrefsStore::PrefsStore(std::filesystem::path file) : path_(std::move(file)) {}

PrefsStore::~PrefsStore() = default;

void PrefsStore::Connect() {
    const std::string where = path_.string();
    std::error_code ignored;  // a directory that cannot be made shows up as the open failing
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ignored);

    std::string damage;
    try {
        table_ = PrefsTable::Open(path_, values_, kOpenWaitMs);
        read_ = true;
        return;
    } catch (const PrefsFileDamaged& error) {
        damage = error.what();
    } catch (const SqliteError& error) {
        const PrefsFault fault = FaultOfSqliteCode(error.Code());
        try {
            values_ = PrefsTable::ReadOnly(path_);
            read_ = true;
            NoteFault(fault, "Preferences: cannot write " + where + " (" + error.what() +
                                 "); read the saved values, and changes stay in memory until it can be written");
        } catch (const std::exception& readError) {
            NoteFault(fault, "Preferences: cannot open " + where + " (" + error.what() + "; reading it: " +
                                 readError.what() + "); values are kept in memory only and will not be saved");
        }
        return;
    }

    std::error_code moveError;
    const std::optional<std::filesystem::path> aside = MoveAside(path_, moveError);
    if (!aside) {
        NoteFault(PrefsFault::Failed, "Preferences: " + where + " is damaged (" + damage +
                                          ") and could not be moved aside (" + moveError.message() +
                                          "); values are kept in memory only and will not be saved");
        return;
    }
    Log::Error("Preferences: " + where + " is damaged (" + damage + "); moved it to " + aside->string() +
               " and starting from defaults");
    try {
        table_ = PrefsTable::Open(path_, values_, kOpenWaitMs);
        read_ = true;
    } catch (const std::exception& error) {
        NoteFault(PrefsFault::Failed, "Preferences: cannot create a new " + where + " (" + error.what() +
                                          "); values are kept in memory only and will not be saved");
    }
}

// The values in memory are this session's and win: what the reopened file holds is what was read at the start
// (one game per data folder), so only the changes are written.
bool PrefsStore::Reconnect(int busyTimeoutMs) {
    try {
        PrefsValues ignored;
        table_ = PrefsTable::Open(path_, ignored, busyTimeoutMs);
        return true;
    } catch (const PrefsFileDamaged& error) {
        NoteFault(PrefsFault::Failed, "Preferences: " + path_.string() + " cannot be opened for writing (" +
                                          error.what() + "); the changes stay in memory");
    } catch (const SqliteError& error) {
        NoteFault(FaultOfSqliteCode(error.Code()), "Preferences: cannot write " + path_.string() + " (" + error.what() +
                                                       "); the changes stay in memory");
    }
    return false;
}

// Logged when the fault changes, not at each of the retries that meet it again.
void PrefsStore::NoteFault(PrefsFault fault, const std::string& message) {
    if (fault != fault_) Log::Error(message);
    fault_ = fault;
}

PrefsFault PrefsStore::TakeFaultToReport() {
    if (faultReported_ || fault_ == PrefsFault::None) return PrefsFault::None;
    faultReported_ = true;
    return fault_;
}

template <class T>
const T* PrefsStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        found = values_.emplace(std::string(key), std::move(value)).first;
    } else {
        // The game writes every key on each save of its profile; only real changes reach the file.
        if (Identical(found->second, value)) return;
        found->second = std::move(value);
    }
    changes_.keys.insert(found->first);
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

const PrefsValue* PrefsStore::Value(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

// Deletes reach the file even for keys not in memory: the file may hold a row for one that was skipped as
// unreadable when it was opened.
void PrefsStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
    changes_.keys.emplace(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    changes_.Clear();
    changes_.deleteAll = true;
}

bool PrefsStore::Save(SaveWait wait) {
    if (changes_.Empty()) return true;
    const int busyTimeoutMs = wait == SaveWait::Brief ? kBriefWaitMs : kPatientWaitMs;
    if (path_.empty()) {
        changes_.Clear();
        return true;
    }
    if (!table_) {
        if (!read_) {
            NoteFault(fault_ == PrefsFault::None ? PrefsFault::Failed : fault_,
                      "Preferences: cannot save to " + path_.string() +
                          ", which could not be read; the changes stay in memory only");
            return false;
        }
        if (!Reconnect(busyTimeoutMs)) return false;
    }
    for (bool retried = false;; retried = true) {
        try {
            table_->Write(changes_, values_, busyTimeoutMs);
            break;
        } catch (const SqliteError& error) {
            const PrefsFault fault = FaultOfSqliteCode(error.Code());
            if (fault == PrefsFault::DiskFull && !retried) {
                const bool given = DiskSpace::GiveBack();
                // A -wal that cannot grow is only emptied by a checkpoint, which the failed commit would have run.
                const bool emptied = table_->Checkpoint();
                if (given || emptied) continue;
            }
            NoteFault(fault, "Preferences: saving to " + path_.string() + " failed (" + error.what() +
                                 "); the changes stay in memory for the next Save");
            // A lock or a full disk passes with time; after anything else the next Save opens the file afresh.
            if (fault != PrefsFault::InUse && fault != PrefsFault::DiskFull) table_.reset();
            return false;
        }
    }
    if (fault_ != PrefsFault::None) Log::Info("Preferences: " + path_.string() + " is written again");
    fault_ = PrefsFault::None;
    changes_.Clear();
    return true;
}

}  // namespace Platform
