#pragma once
#include <cstdint>

namespace Doll {

class PlayerProfile;

enum class LuckyRollState : std::uint8_t { Free = 0, Video = 1, CoolDown = 2 };

// The lucky roll's saved state: the dice, the cooldown, the runner's step and the two target skins collected
// piece by piece. Time spent offline is counted by the one clock rule (DayClock::Elapsed, DayClock::IsLaterDay).
class LuckyRollProfile {
public:
    static constexpr int kNoTarget = -1;  // a target's kind: 0 hat, 1 body, -1 none

    explicit LuckyRollProfile(PlayerProfile& owner) : baseProfile(owner) {}

    PlayerProfile& baseProfile;
    int nextFreeRollCountDown = 0;  // seconds
    LuckyRollState SpinState = LuckyRollState::Free;
    int curId = 0;
    int typeItem1 = kNoTarget, idItem1 = 0, numCollectItem1 = 0;
    int typeItem2 = kNoTarget, idItem2 = 0, numCollectItem2 = 0;
    int dice1 = 1, dice2 = 1, dice3 = 1;  // 1 available, 0 used

    // Reads the saved state (a value out of its range reads its default, logged) and chooses any missing target.
    void Load();
    void Save() const;
    // Choose a new target 1 (or 2): of the kind the other target is not, else of the same kind but another
    // skin; no target (kind -1) when every skin of two videos or more is owned.
    void CheckItem1();
    void CheckItem2();

private:
    void ChooseTarget(int& type, int& id, int& count, int otherType, int otherId);
};

}  // namespace Doll
