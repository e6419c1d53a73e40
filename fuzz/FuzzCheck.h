#pragma once
#include <cstdio>
#include <cstdlib>

// A property of a reader that must hold for every input; a failure aborts, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                            \
    do {                                                                                                 \
        if (!(condition)) {                                                                              \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);    \
            std::abort();                                                                                \
        }                                                                                                \
    } while (0)
