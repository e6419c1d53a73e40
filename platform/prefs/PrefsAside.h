#pragma once
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

namespace Platform {

// Where a damaged preferences file goes: "<file>.corrupt-YYYYMMDD-HHMMSS" for the local time `when`, with
// "-1", "-2"… appended while that name (or its -wal or -shm) is taken.
std::filesystem::path AsideName(const std::filesystem::path& file, const std::tm& when);

// Renames `file` to AsideName(file, now), and its -wal and -shm files to that name plus "-wal" and "-shm", so
// SQLite still finds the three together when someone opens the moved file. Returns the new name; on failure
// returns nothing with `error` set, and the caller must not create a new database at `file`, as a -wal left
// behind would be replayed into it.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace Platform
