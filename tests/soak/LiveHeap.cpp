/*
 * Measures the live heap and prints its holders, through the sanitizer runtime under
 * AddressSanitizer and through glibc otherwise; one macro makes that choice at compile time.
 */
#include "tests/soak/LiveHeap.h"

#if defined(__SANITIZE_ADDRESS__)
#define DOLLRUN_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested, because a compiler without __has_feature could not parse the call in a joined condition.
#define DOLLRUN_HEAP_FROM_SANITIZER 1
#endif
#endif

#if defined(DOLLRUN_HEAP_FROM_SANITIZER)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// GCC's runtime has the sanitizers' allocator interface but ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif
#include <sanitizer/common_interface_defs.h>
#else
#include <malloc.h>

#include <cstdio>
#endif

namespace Doll {

std::size_t LiveHeapBytes() {
#if defined(DOLLRUN_HEAP_FROM_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

void PrintLiveHeapProfile() {
#if defined(DOLLRUN_HEAP_FROM_SANITIZER)
    // Printing stops at 90 percent of the live bytes or after 12 stacks, whichever comes first.
    constexpr std::size_t kTopPercent = 90;
    constexpr std::size_t kMostStacks = 12;
    __sanitizer_print_memory_profile(kTopPercent, kMostStacks);
#else
    std::fputs("no heap profile without AddressSanitizer\n", stderr);
#endif
}

}  // namespace Doll
