#pragma once
#include <cstdint>

namespace Doll {

// The boosters. Stored values depend on these numbers.

enum class BoosterType : uint8_t { SpeedRun = 0, Push = 1, FreezeEnemy = 2, FreeGold = 3, PushHarder = 4, NumberOfType = 5, None = 99 };

}  // namespace Doll
