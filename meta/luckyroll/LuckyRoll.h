#pragma once
#include <cstdint>
#include <memory>

#include "core/process/CountDownProcess.h"
#include "core/process/Multicast.h"

namespace Tamsort::Core::Runtime {
class ProcessManager;
}

namespace Doll {

class LuckyRollProfile;
class SkinCollection;
struct LuckyRollData;

// The lucky roll's rules over its saved state: three dice, the cooldown after the third, the two target skins
// collected piece by piece. Times are on the game's time base (TimeUtils), passed in so that tests set them.
class LuckyRoll {
public:
    static constexpr int kDice = 3;

    LuckyRoll(LuckyRollProfile& profile, const LuckyRollData& data, const SkinCollection& skins,
              Tamsort::Core::Runtime::ProcessManager& processes);
    ~LuckyRoll();
    LuckyRoll(const LuckyRoll&) = delete;
    LuckyRoll& operator=(const LuckyRoll&) = delete;

    // After the profile has loaded: a saved step beyond the board is the first (logged); counts the time since the last save off a running cooldown (a new day
    // gives the dice back), goes on with the cooldown, and gives the dice back when all are used with no
    // cooldown to bring them back (logged).
    void Init(std::int64_t lastOnline, std::int64_t now);

    // Die 1, 2 or 3.
    bool IsDieAvailable(int die) const;
    int DiceAvailable() const;
    // Uses an available die (false for a used or unknown one); the third starts the cooldown.
    bool UseDie(int die, std::int64_t now);
    // All dice used: the cooldown runs, for timeReset seconds or until midnight, whichever comes first.
    void Spin(std::int64_t now);
    // The cooldown's end, or the reward of the video: the dice are back.
    void OnCoolDownFinished();
    // The video's reward: the dice back at once and the cooldown stopped, saved.
    void GiveDiceBack();
    // Seconds until the dice come back (0 with no cooldown running).
    int SecondsLeft() const;
    bool CoolingDown() const;

    // Pieces that complete a target: by the skin's video class; 0 for no such skin.
    int GetNumCollectMax(int type, int id) const;
    // A piece of skin (type 0 hat, 1 body; id) picked up on the board. A target completes once its pieces reach
    // what it needs: the skin unlocks, a new target is drawn, and CollectItemRollEvent is raised.
    void CollectItem(int type, int id);

    // Told when the dice come back; told each second of the cooldown with the seconds left.
    Tamsort::Core::Runtime::Multicast<> CooldownFinishedCallback;
    Tamsort::Core::Runtime::Multicast<int> CooldownUpdateCallback;

    LuckyRollProfile& profile() { return profile_; }
    const LuckyRollProfile& profile() const { return profile_; }
    const LuckyRollData& data() const { return data_; }
    bool isNextDay = false;  // the running cooldown ends at midnight

private:
    int& Die(int die) const;
    void Launch(int seconds);

    LuckyRollProfile& profile_;
    const LuckyRollData& data_;
    const SkinCollection& skins_;
    Tamsort::Core::Runtime::ProcessManager& processes_;
    std::shared_ptr<Tamsort::Core::Runtime::CountDownProcess> countDown_;
    int updateToken_ = 0, terminateToken_ = 0;
};

}  // namespace Doll
