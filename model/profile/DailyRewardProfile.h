#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/data/SkinCollection.h"
#include "model/data/SkinKinds.h"

namespace Doll {

class PlayerProfile;

// The daily-reward week's saved state: the current day, whether it is claimed, and what each day pays
// (decided when the week is drawn). A new calendar day is counted by the one clock rule (DayClock).
class DailyRewardProfile {
public:
    explicit DailyRewardProfile(PlayerProfile& owner) : baseProfile(owner) {}

    PlayerProfile& baseProfile;
    int ClaimDayReward = 0;  // 0..6
    bool DayClaimed = false;
    bool ShowFirst = false;
    bool ShowFirstSession = false;  // starts false at every load
    std::string TimeNext;           // the next-day time as stored ("daily_next")
    bool isNextDay = false;         // this run started on a later day than the last save
    // Per day of the week: RewardItemType (Gold, Body, Hat or GoldReplace), and the gold or the skin index.
    std::vector<int> lstItemClaimedType;
    std::vector<int> lstItemClaimedNum;

    // Reads the saved state; a week that is not seven valid days is drawn again (logged). A new day follows the
    // clock rule (DayClock), a clock set back after a later visit costing at most a day; after a claimed day it
    // moves on to the next day of the week at once.
    void Load();
    // Writes it (no flush) with the next-day time moved to the coming midnight, never backwards.
    void Save();

    // Draws the week: each skin day an unowned skin of its video class, or its replacement gold.
    void GetInfoNewWeek();
    // Days after the current one whose skin the player now owns are drawn again (or become their gold).
    void CheckInfoWeek();
    // The reward is offered from the stored level `levelShow` on, while `view` (the remote switch) is on.
    bool CheckShow(bool view, int levelShow) const;
    // The home screen's offer: a new day after a claimed one moves to the next day of the week (a new week after
    // the seventh); an unclaimed day is offered again, none skipped. False when today's reward is taken.
    bool OfferDay();
    // The current day can be claimed: unclaimed, and of a kind a day pays.
    bool CanClaim() const;
    // Pays the current day (gold credited, or the skin owned and worn) and marks it claimed, saved together. A skin
    // the player came to own since the week was drawn is drawn again first. None when nothing could be claimed.
    SkinReward Claim();
    // A session kept open over midnight: true once when the day turns, which then counts as a new day.
    bool DayTurned();
    // The current day's reward as decided (kind and gold or skin index).
    SkinReward Today() const;

    HatType GetHatDaily(int numRwd) const;
    BodyType GetBodyDaily(int numRwd) const;
    // The skin decided for a day, None when the day pays no skin of that kind.
    HatType CheckHatDaily(int idDay) const;
    BodyType CheckBodyDaily(int idDay) const;

private:
    bool WeekIsValid() const;
    // After a claimed day, on to the next day of the week (a new week after the seventh).
    void NextDayOfWeek();
    // The current day's skin, when the player owns it by now, is drawn again (or becomes its gold).
    void RedrawOwnedToday();
    void RedrawIfOwned(int idDay);
    std::int64_t dayEnds_ = 0;  // the midnight that ends this session's day
    // What day idDay of the designed week pays when drawn now.
    SkinReward DrawDay(int idDay) const;
    // The skin index decided for a day of that kind, or 99.
    int DecidedSkin(int idDay, RewardItemType type) const;
};

}  // namespace Doll
