/*
 * Forwards each static call to a single store shared by the whole process, which starts in memory
 * and is swapped by Open and Close. Those two destroy the previous store, so pointers from Store
 * or Value must not be kept across them.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <memory>
#include <utility>

#include "platform/util/Paths.h"

namespace Platform {
namespace {

// Built on first use, so it works even from another file's static initialisers. Returned by
// reference so that Open and Close can replace the store itself.
std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store = PrefsStore::InMemory();
    return store;
}

}  // namespace

std::filesystem::path PlayerPrefs::DefaultFile() { return Paths::DataDir() / "prefs.sqlite3"; }

void PlayerPrefs::Open(const std::filesystem::path& file) {
    // Closing first lets go of the old store before the new one reads, which matters when both use
    // the same file.
    Close();
    Current() = PrefsStore::Open(file);
}

bool PlayerPrefs::Close() {
    // Must come before the swap, which destroys the store along with any unsaved changes.
    const bool saved = Current()->Save();
    Current() = PrefsStore::InMemory();
    return saved;
}

PrefsStore* PlayerPrefs::Store() { return Current().get(); }

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) { Current()->SetInt(key, value); }
std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Current()->GetInt(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) { Current()->SetFloat(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Current()->GetFloat(key, defaultValue); }
void PlayerPrefs::SetString(std::string_view key, std::string value) { Current()->SetString(key, std::move(value)); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current()->GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(std::string_view key) { return Current()->HasKey(key); }
const PrefsValue* PlayerPrefs::Value(std::string_view key) { return Current()->Value(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Current()->DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Current()->DeleteAll(); }
bool PlayerPrefs::Save(SaveWait wait) { return Current()->Save(wait); }

}  // namespace Platform
