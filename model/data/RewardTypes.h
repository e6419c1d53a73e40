#pragma once
#include <cstdint>

namespace Doll {

// Prizes of the lucky spin's segments.
enum class RewardLuckySpinType : uint8_t { None = 0, Gold = 1, Hat2 = 2, Hat3 = 3, Hat5 = 4, CoinReplace1 = 5 };
// Prizes of the smashing hammer.
enum class RewardSmashingHammerType : uint8_t {
    None = 0, Gold = 1, Hat2 = 2, Hat3 = 3, Hat5 = 4, Body2 = 5, Body3 = 6, Body5 = 7
};

}  // namespace Doll
