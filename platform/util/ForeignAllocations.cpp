/*
 * Switches LeakSanitizer off from construction to destruction in AddressSanitizer builds, and
 * compiles to empty bodies elsewhere.
 */
#include "platform/util/ForeignAllocations.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DOLLRUN_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DOLLRUN_LEAK_CHECKED 1
#endif
#ifdef DOLLRUN_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace Platform {

#ifdef DOLLRUN_LEAK_CHECKED
ForeignAllocations::ForeignAllocations() { __lsan_disable(); }
// The disable count is per thread, so an object must die on the thread that built it.
ForeignAllocations::~ForeignAllocations() { __lsan_enable(); }
#else
ForeignAllocations::ForeignAllocations() = default;
ForeignAllocations::~ForeignAllocations() = default;
#endif

}  // namespace Platform
