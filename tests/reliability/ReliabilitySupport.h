#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace DollTest {

// Longest a single start of the game may take in these tests before it counts as hung (and is killed).
inline constexpr std::chrono::seconds kGameTimeLimit{120};

// prefs.sqlite3 in the data directory.
std::filesystem::path PrefsFile(const std::filesystem::path& dataDir);

// Every saved preference as key → value text, read through a read-only connection; empty when unreadable.
std::map<std::string, std::string> SavedPrefs(const std::filesystem::path& dataDir);

// SQLite's own verdict on the preferences file ("ok" when sound), or empty when it cannot be opened.
std::string PrefsIntegrity(const std::filesystem::path& dataDir);

// The damaged preferences files the game has moved aside in the data directory.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& dataDir);

}  // namespace DollTest
