#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/process/CountDownProcess.h"
#include "core/process/Multicast.h"
#include "core/utils/WeightedRandomizer.h"
#include "model/data/LuckySpinData.h"
#include "model/profile/LuckySpinProfile.h"

namespace Tamsort::Core::Runtime {
class ProcessManager;
}

namespace Doll {

class PlayerProfile;
class SkinCollection;
struct Config;

// The lucky spin's rules over its saved state: one free spin, then a cooldown that grows with each free spin
// of the day and never runs past midnight; spins paid by a video meanwhile; the wheel's segments, a hat the
// player owns refilled from the same video class or, when none is left, the segment replaced for good.
//
// A spin is decided, spent and won in one save when it starts (a hat is owned and worn at once, gold waits as
// `prizeGold` for the pop-up's claim), so quitting while the wheel turns loses neither; unclaimed gold is paid
// at the next start.
class LuckySpin {
public:
    using Clock = std::function<std::int64_t()>;  // now, on the game's time base

    LuckySpin(PlayerProfile& owner, const LuckySpinData& data, const SkinCollection& skins, const Config& config,
              Tamsort::Core::Runtime::ProcessManager& processes, Clock clock = {});

    LuckySpinProfile& profile() const;
    const LuckySpinData& data() const { return data_; }

    // After the profile is loaded: counts the time spent closed, starts a new day, pays unclaimed gold.
    void Init();

    // The current segments, one per designed segment.
    std::vector<LuckySpinItemInfo> ItemInfoList;
    // Told when the free spin is back; OnWheelChanged when the segments were redrawn for good.
    Tamsort::Core::Runtime::Multicast<> CooldownFinishedCallback;
    std::function<void()> OnWheelChanged;
    // The running free-spin cooldown (its time updates report the seconds left).
    const std::shared_ptr<Tamsort::Core::Runtime::CountDownProcess> NextSpinCountDown;
    bool isNextDay = false;  // the running cooldown ends at midnight, and the day's free-spin count with it

    bool FreeSpinReady() const { return profile().SpinState == LuckySpinState::FreeSpin; }
    int SecondsToFreeSpin() const;

    // A spin as the panel starts it: draws the segment (the free spin, or a video spin after the video paid),
    // pays its prize and saves. -1, changing nothing, when the free spin is not available.
    int StartSpin(bool isVideoSpin);
    // What the last spin StartSpin made pays (its segment may show the next prize already).
    LuckySpinItemInfo lastPrize;
    // The prize a segment pays now: its hat, or gold (a hat segment with no hat left pays its replacement).
    LuckySpinItemInfo PrizeOf(int segment) const;
    // The gold the unclaimed pop-up holds, taken to be paid now (saved with the payment).
    int TakePrizeGold();

    // The draws alone (StartSpin uses them): the free spin returns -1 when it is not available.
    int Spin();
    int SpinVideo() const { return randomizer_.GetRandom(); }

    void GetItemInfos();
    void AddReplaceListIndex(int index);
    // An unowned hat of a video class offered at the player's level, at random (GetHatLucky2: not `id`).
    HatType GetHatLucky(int numRwd) const;
    HatType GetHatLucky2(int numRwd, int id) const;
    void AddTotalSpinCount(int value);

private:
    std::int64_t Now() const;
    void StartCountDown(int seconds);
    void OnCoolDownFinished();
    void ReplaceItem();
    // After a hat segment is won: the next unowned hat of its class, or its replacement for good.
    void RefillSegment(int segment);
    bool IsHatSegment(int segment) const;

    PlayerProfile& owner_;
    const LuckySpinData& data_;
    const SkinCollection& skins_;
    const Config& config_;
    Tamsort::Core::Runtime::ProcessManager& processes_;
    Clock clock_;
    Tamsort::Core::Runtime::WeightedRandomizer<int> randomizer_;
};

}  // namespace Doll
