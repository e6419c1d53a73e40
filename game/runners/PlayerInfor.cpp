/*
 * Sets a run's speed and force to their base values, clears its counters, then multiplies in the
 * boosters found in chosenBoosters.
 */
#include "game/runners/PlayerInfor.h"

#include <algorithm>

#include "game/data/Config.h"
#include "game/runners/RunnerContext.h"
#include "game/runners/RunnerTuning.h"

namespace Doll {

// Leaves chosenBoosters alone, so a choice made before the reset still counts in GetBooster.
void PlayerInfor::Reset() {
    SpeedMove = RunnerConfig().speedplayer;
    Force = RunnerTuning::Shared().boosters.baseForce;
    numberNPCPushed = 0;
    numberNPCKilled = 0;
    goldBonus = 0;
    dailyChallengeItem.clear();
}

void PlayerInfor::GetBooster() {
    const RunnerTuning::Boosters& b = RunnerTuning::Shared().boosters;
    if (CheckBooster(BoosterType::SpeedRun)) SpeedMove *= b.boostSpeed;
    if (CheckBooster(BoosterType::PushHarder)) Force *= b.boostForce;
}

// Only presence matters: a booster listed twice is applied once.
bool PlayerInfor::CheckBooster(BoosterType booster) const {
    return std::find(chosenBoosters.begin(), chosenBoosters.end(), booster) != chosenBoosters.end();
}

}  // namespace Doll
