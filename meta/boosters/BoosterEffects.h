#pragma once
#include "game/data/Enums.h"

namespace Doll {

class Player;

// What a booster does to the player's runner for the rest of the run, with the values of BoosterData:
//   SpeedRun    running speed × boostSpeed
//   Push        push radius × boostPushRange
//   PushHarder  push impulse × boostForce
//   FreezeEnemy the freeze aura shown around the runner, radius boostFreezeRange
//   FreeGold    nothing in the run (its gold is paid when it is earned)
// A booster multiplies the current value, and the run set-up restores the base values, so each type counts
// once per run: a pickup of a type already chosen grants nothing, and each type is on at most one pickup.
void ApplyBooster(Player& player, BoosterType type);
// The run starts: every booster chosen before it.
void ApplyChosenBoosters(Player& player);

}  // namespace Doll
