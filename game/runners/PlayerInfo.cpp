/*
 * Gives a run its base speed and force, then multiplies in the chosen boosters; GetBooster works
 * on the current values, so each call needs a Reset before it or the boosts pile up.
 */
#include "game/runners/PlayerInfo.h"

#include "game/runners/RunnerContext.h"
#include "model/data/BoosterData.h"
#include "model/data/Config.h"

namespace Doll {

void PlayerInfo::Reset() {
    SpeedMove = RunnerConfig().speedplayer;
    Force = BoosterData::Shared().baseForce;
    numberNPCPushed = 0;
    numberNPCKilled = 0;
    goldBonus = 0;
    dailyChallengeItem.clear();
}

void PlayerInfo::GetBooster() {
    const BoosterData& b = BoosterData::Shared();
    if (b.CheckBooster(BoosterType::SpeedRun)) SpeedMove *= b.boostSpeed;
    if (b.CheckBooster(BoosterType::PushHarder)) Force *= b.boostForce;
}

}  // namespace Doll
