#pragma once

namespace Platform {

// While one lives, the leak checker of a sanitized build ignores what this thread allocates: for libraries that
// keep memory for the life of the process and unload the code that could be blamed. Nothing in other builds.
// Out of line, so that only how the engine is built decides, never how its caller is.
class ForeignAllocations {
public:
    ForeignAllocations();
    ~ForeignAllocations();
    ForeignAllocations(const ForeignAllocations&) = delete;
    ForeignAllocations& operator=(const ForeignAllocations&) = delete;
};

}  // namespace Platform
