#pragma once
#include <cstdint>
#include <vector>

namespace Doll {

enum class ChallengeItemType : uint8_t;

// The per-run record of the player's runner: its tuning values and counters. It moves with the player when the
// runner model is switched.
class PlayerInfo {
public:
    PlayerInfo() { dailyChallengeItem.reserve(5); }

    // Speed multiplier: 0 while a push winds up, 1 otherwise. Reset leaves it alone; the run set-up restores it.
    float State = 1.0f;
    float SpeedMove = 0.0f;
    float Force = 0.0f;
    int numberNPCPushed = 0;
    int numberNPCKilled = 0;
    int goldBonus = 0;
    std::vector<ChallengeItemType> dailyChallengeItem;

    // At the start of every run: base speed and force, counters cleared.
    void Reset();
    // The speed and force boosters picked before the run.
    void GetBooster();
};

}  // namespace Doll
