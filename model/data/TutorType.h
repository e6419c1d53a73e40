#pragma once
#include <cstdint>

namespace Doll {

// The tutorial steps. Stored values depend on these numbers.

enum class TutorType : uint8_t {
    Move = 0, Doll_In = 1, Doll_Out = 2, Glass = 3, Bake_In = 4, Bake_Play = 5, Gate_In = 6, Push = 7, None = 8
};

}  // namespace Doll
