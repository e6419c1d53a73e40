#pragma once
#include <cstddef>

namespace Doll {

// Bytes the program holds on the heap right now: the sanitizer allocator's own count under AddressSanitizer
// (its quarantine and shadow are not counted), glibc's in-use figure otherwise.
std::size_t LiveHeapBytes();

// Under AddressSanitizer, prints the allocation stacks that hold most of the live heap (to stderr), so a
// growing heap shows where it grows; elsewhere prints a note that no profile is available.
void PrintLiveHeapProfile();

}  // namespace Doll
