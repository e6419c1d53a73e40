#pragma once
#include <filesystem>

namespace Platform {

// Where the game keeps the player's files and finds its own content.
class Paths {
public:
    // $XDG_DATA_HOME/dollrun, else ~/.local/share/dollrun, unless SetDataDir was called (--data-dir).
    static std::filesystem::path DataDir();
    static void SetDataDir(const std::filesystem::path& dir);
    // Creates the data directory if needed; false (with an error logged) when it cannot.
    static bool EnsureDataDir();

    // The assets folder: $DOLLRUN_ASSETS, else assets/ beside or above the executable, else the source tree's.
    static std::filesystem::path AssetsDir();
};

}  // namespace Platform
