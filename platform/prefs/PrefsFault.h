#pragma once

namespace Platform {

// Why the preferences cannot be written at the moment.
enum class PrefsFault {
    None,
    ReadOnly,  // the file or its folder cannot be written (permissions, a read-only mount)
    DiskFull,  // no space is left
    InUse,     // another program holds the file's lock
    Failed,    // any other error, or a file that could not be opened at all
};

// The fault an error of SQLite's (its extended result code) stands for.
PrefsFault FaultOfSqliteCode(int code);

// What the fault means, in a few words for the player: "the disk is full".
const char* Describe(PrefsFault fault);

}  // namespace Platform
