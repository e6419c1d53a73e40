#pragma once
#include <cstdint>
#include <vector>

namespace Doll {

class PlayerProfile;

enum class LuckySpinState : std::uint8_t { FreeSpin = 0, VideoSpin = 1, CoolDown = 2 };

// The lucky spin's saved state: the free spin's cooldown and counts, and the wheel segments replaced for good.
// Time spent offline is counted by the one clock rule (DayClock::Elapsed, DayClock::IsLaterDay).
class LuckySpinProfile {
public:
    static constexpr int kClaimFlags = 3;

    explicit LuckySpinProfile(PlayerProfile& owner) : baseProfile(owner) {}

    PlayerProfile& baseProfile;
    bool isFirstSpin = true;
    int spinCount = 0;
    int nextFreeSpinCountDown = 0;  // seconds
    bool IsShowFirst = false;
    std::vector<bool> ClaimList = std::vector<bool>(kClaimFlags, false);
    std::vector<int> ReplaceList;  // segment indices, in the order they were replaced
    bool IsCompleteTut = false;
    int SpinCountInDay = 0;
    int TotalSpinCount = 0;
    LuckySpinState SpinState = LuckySpinState::FreeSpin;
    // Gold a spin won whose pop-up has not paid it yet (saved with the spin itself).
    int prizeGold = 0;

    // Counts below 0 read 0; an unknown state reads FreeSpin (logged). The lists fall back to their older JSON
    // form when the list keys are empty.
    void Load();
    void Save() const;
};

}  // namespace Doll
