#pragma once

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

// While one lives, the leak checker of a sanitized build ignores what this thread allocates: for libraries that
// keep memory for the life of the process and unload the code that could be blamed. Nothing in other builds.
class ForeignAllocations {
public:
#ifdef DOLLRUN_LEAK_CHECKED
    ForeignAllocations() { __lsan_disable(); }
    ~ForeignAllocations() { __lsan_enable(); }
#else
    ForeignAllocations() = default;
#endif
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

}  // namespace Platform
