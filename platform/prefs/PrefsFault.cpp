#include "platform/prefs/PrefsFault.h"

#include <sqlite3.h>

namespace Platform {

PrefsFault FaultOfSqliteCode(int code) {
    switch (code & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        // Most often the -wal or -shm beside the file cannot be made in its folder.
        case SQLITE_CANTOPEN: return PrefsFault::ReadOnly;
        case SQLITE_FULL: return PrefsFault::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return PrefsFault::InUse;
        default: break;
    }
    // Growing the shared-memory file fails this way when the disk is full.
    if (code == SQLITE_IOERR_SHMSIZE) return PrefsFault::DiskFull;
    return PrefsFault::Failed;
}

const char* Describe(PrefsFault fault) {
    switch (fault) {
        case PrefsFault::None: return "it is saved";
        case PrefsFault::ReadOnly: return "the game's data folder cannot be written";
        case PrefsFault::DiskFull: return "the disk is full";
        case PrefsFault::InUse: return "another program is using the saved game";
        case PrefsFault::Failed: break;
    }
    return "the saved game cannot be written";
}

}  // namespace Platform
