#pragma once
#include <cstdint>

namespace Doll {

// Why a runner died. ByLaser is the doll's shot, ByLaserFence a laser fence's beam.
enum class CauseOfDead : uint8_t {
    ByFallOut = 0, BySaw = 1, ByLaser = 2, ByBake = 3, ByGlass = 4, Tug = 5, Marble = 6, ByLaserFence = 7, None = 99
};

// The cause as the "revive" event sends it and the autoplay line prints it: both lasers are "ByLaze" there.
const char* ToString(CauseOfDead cause);
// The cause as the NPC "die" event sends it (its die_type): "Saw", "Laze_Fence", "Laze_Boss", "Fall" or "None".
const char* DieTypeName(CauseOfDead cause);

}  // namespace Doll
