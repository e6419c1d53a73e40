#pragma once
#include <map>

#include "model/data/BoosterType.h"

namespace Doll {

class ContentReader;

// The boosters chosen for the coming run and the tuning every booster effect uses. The tuning is read from
// assets/data/booster_data.json; the chosen set is filled by the booster panel and emptied at each panel
// set-up, so a booster lasts one run.
struct BoosterData {
    std::map<BoosterType, bool> booster;  // a type is chosen when present
    float basePushRange = 0.0f;           // the player's push radius without booster
    float boostPushRange = 1.0f;          // Push: push radius times this
    float boostSpeed = 1.0f;              // SpeedRun: running speed times this
    float baseForce = 0.0f;               // the push impulse without booster
    float boostForce = 1.0f;              // PushHarder: push impulse times this
    float boostFreezeRange = 0.0f;        // FreezeEnemy: radius of the freeze aura
    float speedDownEnemyFreeze = 1.0f;    // a frozen NPC's speed and animation speed are divided by it

    // A type already chosen stays chosen.
    void Addbooster(BoosterType type);
    bool CheckBooster(BoosterType type) const;
    void ResetBooster();

    static BoosterData Read(const ContentReader& reader);
    static BoosterData Load();
    // The game's one booster asset (read on first use).
    static BoosterData& Shared();
};

// The name analytics and logs give a booster type ("SpeedRun", "PushHarder", ...).
const char* BoosterName(BoosterType type);

}  // namespace Doll
