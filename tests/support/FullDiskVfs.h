#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

struct sqlite3_vfs;

namespace DollTest {

// A small disk for SQLite, on the real file system: while it lives it is SQLite's default file system, and a
// write that would grow the files in `dir` past `capacity` bytes in all fails as a full disk does (SQLITE_FULL),
// on the write path of whichever connection and thread makes it. Connections must be closed before it goes.
class FullDiskVfs {
public:
    FullDiskVfs(std::filesystem::path dir, std::uint64_t capacity);
    ~FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    // The bytes the files in the directory take now.
    std::uint64_t Used() const;
    // How many writes have been refused so far.
    int Refusals() const;

    // For the file system's callbacks.
    struct Shim;

private:
    std::filesystem::path dir_;
    std::uint64_t capacity_;
    mutable std::mutex mutex_;
    int refusals_ = 0;
    std::unique_ptr<sqlite3_vfs> vfs_;
};

}  // namespace DollTest
