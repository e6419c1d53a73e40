/*
 * Resolves the player data folder and the assets folder from overrides, environment variables and
 * the executable's location. Without a stored override, DataDir reads the environment again on
 * each call.
 */
#include "platform/util/Paths.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/util/Log.h"

namespace Platform {
namespace {
std::optional<std::filesystem::path> g_dataDir;

std::filesystem::path DefaultDataDir() {
    // An empty variable counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "dollrun";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "dollrun";
    return std::filesystem::current_path() / "dollrun-data";
}
}  // namespace

std::filesystem::path Paths::DataDir() { return g_dataDir ? *g_dataDir : DefaultDataDir(); }

void Paths::SetDataDir(const std::filesystem::path& dir) { g_dataDir = dir; }

bool Paths::EnsureDataDir() {
    std::error_code ec;
    // A folder that already exists leaves the error code clear, so repeated calls succeed.
    std::filesystem::create_directories(DataDir(), ec);
    if (ec) {
        Log::Error("Cannot create data directory " + DataDir().string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::filesystem::path Paths::AssetsDir() {
    if (const char* env = std::getenv("DOLLRUN_ASSETS"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // The climb stops before the filesystem root: /a/build/game tries /a/build, then /a.
        // Requiring assets/data passes over unrelated folders that are merely named assets.
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets" / "data", ec)) return dir / "assets";
        }
    }
    return std::filesystem::path(DOLLRUN_SOURCE_DIR) / "assets";
}

}  // namespace Platform
