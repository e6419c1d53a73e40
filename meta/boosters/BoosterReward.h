#pragma once
#include "model/data/BoosterType.h"

namespace Platform {
class Transform;
}

namespace Doll {

// The gold of a FreeGold booster.
inline constexpr int kFreeGold = 1000;

// A booster was earned by a video, on the panel or from a pickup: FreeGold pays its gold with coins flying
// from `coinsFrom` (a screen element; null: the running screen) to the gold counter, and analytics hears of
// the reward and of the booster's use.
void OnBoosterRewarded(BoosterType type, Platform::Transform* coinsFrom = nullptr);

}  // namespace Doll
