#pragma once
#include "game/data/Enums.h"

namespace Doll {

// The per-run record of the player's runner, carried over when the runner model changes.
struct PlayerInfor {
    int rank = 0;
    int kills = 0;
    CauseOfDead causeOfDead = CauseOfDead::None;
};

}  // namespace Doll
