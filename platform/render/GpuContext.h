#pragma once
#include <cstdint>

namespace Platform {

// Whether a GL context is current, and which one. Nothing touches GL while none is attached (headless runs,
// tests), and a GPU object made for an earlier context is stale and made again.
class GpuContext {
public:
    static bool Available() { return attached_; }
    static uint32_t Generation() { return generation_; }
    // The window calls these around the life of its context.
    static void Attach() {
        attached_ = true;
        ++generation_;
    }
    static void Detach() { attached_ = false; }

private:
    static inline bool attached_ = false;
    static inline uint32_t generation_ = 0;
};

// A GL object name tied to the context it was made in.
struct GpuName {
    uint32_t name = 0;
    uint32_t generation = 0;

    bool Live() const { return name != 0 && GpuContext::Available() && generation == GpuContext::Generation(); }
    void Set(uint32_t n) {
        name = n;
        generation = GpuContext::Generation();
    }
};

}  // namespace Platform
