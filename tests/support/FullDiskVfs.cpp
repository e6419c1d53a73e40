/*
 * Puts a file system in front of SQLite's own that acts like a disk of limited size for the files
 * under one directory. Each open file is a small header followed by the real file's structure;
 * calls find the real file behind the header and are passed on, with writes and size hints first
 * checked against the capacity. The constructor makes this file system the default, so databases
 * opened later go through it, and the destructor puts the real one back. Databases have to be
 * closed before that, since their files point to this object.
 */
#include "tests/support/FullDiskVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace DollTest {
namespace {

// A file of this file system: the real file's structure follows right after this header.
struct alignas(16) ShimFile {
    // SQLite knows a file only by this part, so it has to stay the first member for the casts
    // below to work. The alignment of 16 also rounds up the header's size, which keeps the real
    // structure behind it aligned.
    sqlite3_file base;
    FullDiskVfs* disk;
    bool inDir;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(ShimFile));
}
ShimFile* Shim(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file); }
sqlite3_vfs* RealVfs(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

}  // namespace

// Being nested, this struct can reach the disk's private members. Inside it the name Shim means
// the struct, so the helper function is called as ::DollTest::Shim.
struct FullDiskVfs::Shim {
    // Whether growing `file` by `growth` bytes still fits; counts a refusal when not.
    static bool Fits(FullDiskVfs& disk, std::uint64_t growth) {
        std::lock_guard lock(disk.mutex_);
        // With a capacity of 1000 and 900 in use, 100 more bytes fit and 101 are refused. Nothing
        // is reserved here: the growth counts once it shows in the file sizes.
        if (disk.Used() + growth <= disk.capacity_) return true;
        ++disk.refusals_;
        return false;
    }

    static int Close(sqlite3_file* f) {
        sqlite3_file* real = Real(f);
        // Without methods the real file was never opened, so there is nothing to close.
        return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    }
    static int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
        return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
    }
    static int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
        sqlite3_file* real = Real(f);
        if (::DollTest::Shim(f)->inDir) {
            sqlite3_int64 size = 0;
            if (real->pMethods->xFileSize(real, &size) != SQLITE_OK) size = 0;
            // Only bytes past the present end count as growth: 4096 bytes at offset 4096 in a
            // 6000-byte file end at 8192 and need 2192 more. Overwriting within the file is
            // allowed even when the disk is full. If the size cannot be read it is taken as 0, so
            // everything up to the end counts.
            const sqlite3_int64 end = offset + amount;
            if (end > size && !Fits(*::DollTest::Shim(f)->disk, static_cast<std::uint64_t>(end - size)))
                return SQLITE_FULL;
        }
        return real->pMethods->xWrite(real, buffer, amount, offset);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        // A size hint grows the file without a write; refuse it as the write would be refused.
        if (op == SQLITE_FCNTL_SIZE_HINT && ::DollTest::Shim(f)->inDir) {
            sqlite3_int64 size = 0;
            Real(f)->pMethods->xFileSize(Real(f), &size);
            // The hint carries the total size wanted, not the extra bytes, so the present size is
            // subtracted.
            const sqlite3_int64 wanted = *static_cast<sqlite3_int64*>(arg);
            if (wanted > size && !Fits(*::DollTest::Shim(f)->disk, static_cast<std::uint64_t>(wanted - size)))
                return SQLITE_FULL;
        }
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
    }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
    }

    // The values go in by position and have to follow the order of sqlite3_io_methods. Version 3
    // tells SQLite that the shared memory and fetch entries are present.
    static constexpr sqlite3_io_methods kMethods = {
        3,
        Close,
        Read,
        Write,
        Truncate,
        Sync,
        FileSize,
        Lock,
        Unlock,
        CheckReservedLock,
        FileControl,
        SectorSize,
        DeviceCharacteristics,
        ShmMap,
        ShmLock,
        ShmBarrier,
        ShmUnmap,
        Fetch,
        Unfetch,
    };

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
        ShimFile* shim = ::DollTest::Shim(f);
        std::memset(shim, 0, sizeof(ShimFile));
        shim->disk = owner;
        // SQLite passes no name for some temporary files, and those are not limited. The added
        // slash keeps a sibling such as "data2" from matching "data".
        shim->inDir = name && std::string(name).starts_with(shim->disk->dir_.string() + "/");
        sqlite3_file* real = Real(f);
        // The real file system gets its own vfs pointer, not ours, because it may look up its own
        // data through it.
        const int rc = RealVfs(vfs)->xOpen(RealVfs(vfs), name, real, flags, outFlags);
        // The real file's methods, not ours, decide which version of them exists (and none after a failure).
        shim->base.pMethods = real->pMethods ? &kMethods : nullptr;
        return rc;
    }

    // The disk of the registered file system; one at a time is enough for the tests.
    static inline FullDiskVfs* owner = nullptr;
};

FullDiskVfs::FullDiskVfs(std::filesystem::path dir, std::uint64_t capacity)
    : dir_(std::filesystem::absolute(std::move(dir))), capacity_(capacity), vfs_(std::make_unique<sqlite3_vfs>()) {
    // Makes sure SQLite's own file systems are registered before the default is looked up and
    // copied.
    sqlite3_initialize();
    sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
    *vfs_ = *real;
    // The copy keeps the real functions for paths, deletion, time and the like; only the fields
    // set below differ.
    vfs_->zName = "dollrun-full-disk";
    // SQLite allocates this many bytes for each file, so it has to cover the header and the real
    // structure behind it. Anything less would let the real file write past the block.
    vfs_->szOsFile = static_cast<int>(sizeof(ShimFile)) + real->szOsFile;
    vfs_->pAppData = real;
    vfs_->xOpen = &Shim::Open;
    vfs_->pNext = nullptr;
    // Set before registration, because Open reads it for every file.
    Shim::owner = this;
    sqlite3_vfs_register(vfs_.get(), /*makeDflt=*/1);
}

FullDiskVfs::~FullDiskVfs() {
    sqlite3_vfs* real = static_cast<sqlite3_vfs*>(vfs_->pAppData);
    sqlite3_vfs_unregister(vfs_.get());
    // Registering the real file system again with makeDflt makes it the default whatever else is
    // registered.
    sqlite3_vfs_register(real, /*makeDflt=*/1);
    Shim::owner = nullptr;
}

std::uint64_t FullDiskVfs::Used() const {
    // Adds up the regular files directly in the directory. If the directory cannot be listed the
    // loop does not run and the result is 0. A file that vanishes between listing and measuring,
    // as a journal can, is left out, so the error value of file_size never enters the sum.
    std::uint64_t used = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, error)) {
        std::error_code sizeError;
        const std::uintmax_t size = entry.is_regular_file(sizeError) ? entry.file_size(sizeError) : 0;
        if (!sizeError) used += size;
    }
    return used;
}

int FullDiskVfs::Refusals() const {
    // The same lock guards the count in Fits, so a test may read it while another thread writes.
    std::lock_guard lock(mutex_);
    return refusals_;
}

}  // namespace DollTest
