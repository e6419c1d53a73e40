/*
 * Picks an unused name for a damaged database and renames the file and its SQLite companions to
 * match. The check and the renames are separate steps, so another process could take the name in
 * between.
 */
#include "platform/prefs/PrefsAside.h"

#include <array>
#include <string>

#include "platform/util/Clock.h"

namespace Platform {
namespace {

constexpr std::array<const char*, 2> kCompanions{"-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// A leftover companion alone makes a name taken, since SQLite would pair it with the moved file. A
// lookup error counts as absent.
bool Taken(const std::filesystem::path& name) {
    std::error_code ignored;
    if (std::filesystem::exists(name, ignored)) return true;
    for (const char* companion : kCompanions)
        if (std::filesystem::exists(WithSuffix(name, companion), ignored)) return true;
    return false;
}

}  // namespace

std::filesystem::path AsideName(const std::filesystem::path& file, const std::tm& when) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
    const std::filesystem::path base = WithSuffix(file, std::string(".corrupt-") + stamp);
    std::filesystem::path name = base;
    // Each try appends to `base`, not to the last name, giving "-1" then "-2" rather than "-1-2".
    for (int counter = 1; Taken(name); ++counter) name = WithSuffix(base, "-" + std::to_string(counter));
    return name;
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::error_code& error) {
    const std::filesystem::path aside = AsideName(file, Clock::LocalNow());
    // The main file goes first, so if this fails nothing has moved.
    std::filesystem::rename(file, aside, error);
    if (error) return std::nullopt;
    for (const char* companion : kCompanions) {
        const std::filesystem::path from = WithSuffix(file, companion);
        // A missing companion is normal and is skipped; only a failed lookup ends the move.
        if (!std::filesystem::exists(from, error)) {
            if (error) return std::nullopt;
            continue;
        }
        std::filesystem::rename(from, WithSuffix(aside, companion), error);
        if (error) return std::nullopt;
    }
    return aside;
}

}  // namespace Platform
