#pragma once
#include <filesystem>
#include <string>

namespace Platform {

// One game per data folder. Two copies saving into one prefs file would each write their own session over the
// other's, so the first copy holds an advisory lock on "dollrun.lock" in the folder for as long as this object
// lives. The system releases it however the process ends, a kill included, so it never goes stale.
class DataDirLock {
public:
    enum class State {
        Held,        // this process holds the folder
        InUse,       // another process holds it
        Unavailable  // no lock file could be opened (a folder that cannot be written): nothing to guard
    };

    explicit DataDirLock(const std::filesystem::path& dir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    State state() const { return state_; }
    // Why the lock is Unavailable, for the log.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace Platform
