#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/prefs/PrefsStore.h"

namespace Platform {

// The static front the game calls, over the one current PrefsStore.
//
// Until Open, and again after Close, the current store is an in-memory one: code and tests that run without a
// data directory read defaults, keep what they set for the session, and Save succeeds without writing
// anything. Open replaces that store; what was set in it is not carried over.
class PlayerPrefs {
public:
    // prefs.sqlite3 in the data directory.
    static std::filesystem::path DefaultFile();
    // Saves and closes the current store, then opens `file` (see PrefsStore::Open: this never fails).
    static void Open(const std::filesystem::path& file);
    // Saves and closes the current store and goes back to an in-memory one; returns whether the Save succeeded.
    static bool Close();
    // Never null.
    static PrefsStore* Store();

    static void SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static const PrefsValue* Value(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save(SaveWait wait = SaveWait::Brief);
};

}  // namespace Platform
