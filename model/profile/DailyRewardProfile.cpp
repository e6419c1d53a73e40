/*
 * Keeps the daily-reward week in the saved preferences and decides which day is current, what it
 * pays and when it moves on. Load restores the week, redraws it where needed, then asks DayClock
 * whether a new day has begun. OfferDay and Claim work on the entry ClaimDayReward points at, and
 * Save writes the state back. The two lists run in parallel, one entry per day. Skins are decided
 * at the draw, so one the player gained since is swapped before it is paid. Load must run first,
 * since it also sets the midnight DayTurned waits for.
 */
#include "model/profile/DailyRewardProfile.h"

#include "core/utils/TimeUtils.h"
#include "model/data/DailyRewardData.h"
#include "model/data/PreferenceKeys.h"
#include "model/data/SkinCollection.h"
#include "model/profile/DayClock.h"
#include "model/profile/PlayerProfile.h"
#include "model/profile/PrefsListExtension.h"
#include "model/profile/SavedValues.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Log.h"

namespace Doll {
namespace {

using Keys = PreferenceKeys;
using Platform::PlayerPrefs;

std::int64_t Now() { return Tamsort::Core::Runtime::TimeUtils::GetCurrentTimeInSecond(); }

}  // namespace

void DailyRewardProfile::Load() {
    TimeNext = SavedValues::ReadString(Keys::DAILY_NEXT, "");
    // Read before the lists, because CheckInfoWeek below starts from this day. A value outside the
    // week falls back to 0, so it can serve as an index.
    ClaimDayReward = SavedValues::ReadChecked(Keys::DAILY_REWARD_CLAIM_DAY, 0,
                                              [](int v) { return v >= 0 && v < DailyRewardData::kDays; });
    DayClaimed = SavedValues::ReadInt(Keys::DAILY_REWARD_DAY_CLAIMED, 0) == 1;
    ShowFirst = SavedValues::ReadInt(Keys::DAILY_REWARD_SHOW_FIRST, 0) == 1;
    ShowFirstSession = false;
    lstItemClaimedType = PrefsListExtension::GetListInt(Keys::Lst_Claimed_Type).value_or(std::vector<int>{});
    lstItemClaimedNum = PrefsListExtension::GetListInt(Keys::Lst_Claimed_Num).value_or(std::vector<int>{});
    // Lists with nothing in them just mean no week was drawn yet, so this case is not logged,
    // unlike a damaged week.
    if (lstItemClaimedType.empty() || lstItemClaimedNum.empty()) {
        GetInfoNewWeek();
    } else if (!WeekIsValid()) {
        Platform::Log::Warning("Saved daily-reward week is not seven valid days; drawing a new week");
        GetInfoNewWeek();
    } else {
        CheckInfoWeek();
    }
    const std::int64_t now = Now();
    const std::optional<std::int64_t> stored = DayClock::FromText(TimeNext);
    if (!TimeNext.empty() && !stored)
        Platform::Log::Warning("Saved \"" + std::string(Keys::DAILY_NEXT) + "\" is not a time; counting a new day");
    // The order matters: the stored time is rebased first, and the new-day test and dayEnds_ both
    // use the result. With the clock on day 10 and day 13 stored, the time becomes midnight of day
    // 11, so today is not a new day but tomorrow is.
    const std::optional<std::int64_t> next = DayClock::Rebased(stored, now);
    if (next != stored && stored)
        Platform::Log::Warning("The clock is more than a day behind the last visit; the next day starts at midnight");
    TimeNext = next ? DayClock::ToText(*next) : "";
    // Needs the owner's LastOnlineTimeInSecs to be loaded already; with 0 there, the stored
    // next-day time alone decides.
    isNextDay = DayClock::IsNewDay(next, baseProfile.LastOnlineTimeInSecs, now);
    // This can lie past the coming midnight: with the clock on day 10 and day 12 stored, the time
    // is kept, and DayTurned stays false until day 12 begins.
    dayEnds_ = DayClock::NextDayToStore(next, now);
    // The new day's reward is set now, not when it is offered: the next save moves the next-day time on, and a
    // store read again after it (focus back, a restart) would no longer see a new day.
    if (isNextDay) NextDayOfWeek();
}

// Clearing DayClaimed makes a second call harmless: Load moves the week on for a new day, and
// OfferDay's call for the same day then returns at once. After the seventh day the index goes from
// 6 to 7, wraps to 0 and a new week is drawn.
void DailyRewardProfile::NextDayOfWeek() {
    if (!DayClaimed) return;
    DayClaimed = false;
    ClaimDayReward += 1;
    if (ClaimDayReward >= DailyRewardData::kDays) {
        ClaimDayReward = 0;
        GetInfoNewWeek();
    }
}

// Only flags the new day; the week itself moves on in OfferDay. Setting dayEnds_ to the midnight
// after now means a clock that jumps three days ahead still reports one turn, not three.
bool DailyRewardProfile::DayTurned() {
    const std::int64_t now = Now();
    if (now < dayEnds_) return false;
    dayEnds_ = DayClock::NextMidnight(now);
    isNextDay = true;
    ShowFirstSession = false;
    return true;
}

// With levelShow 5 the test is 4 < level, so the reward shows from stored level 5 on.
bool DailyRewardProfile::CheckShow(bool view, int levelShow) const { return view && levelShow - 1 < baseProfile.level; }

// An unclaimed day passes the check even without a new day; NextDayOfWeek then does nothing and
// the same reward is offered again. The redraw comes after it because it acts on whichever day is
// current by then.
bool DailyRewardProfile::OfferDay() {
    if (!isNextDay && DayClaimed) return false;
    NextDayOfWeek();
    ShowFirst = true;
    ShowFirstSession = true;
    RedrawOwnedToday();
    return true;
}

// The lists are empty when there is no reward data to draw from, so the index is checked and None
// returned. A negative day would become a huge size_t and fail the same check.
SkinReward DailyRewardProfile::Today() const {
    const auto i = static_cast<size_t>(ClaimDayReward);
    if (i >= lstItemClaimedType.size() || i >= lstItemClaimedNum.size()) return {RewardItemType::None, 0};
    return {static_cast<RewardItemType>(lstItemClaimedType[i]), lstItemClaimedNum[i]};
}

bool DailyRewardProfile::CanClaim() const {
    if (DayClaimed) return false;
    switch (Today().type) {
        case RewardItemType::Gold:
        case RewardItemType::GoldReplace:
        case RewardItemType::Hat:
        case RewardItemType::Body: return true;
        default: return false;
    }
}

// The redraw comes before CanClaim and Today so that both see the final reward. If the decided hat
// is owned by now, the player gets another skin or the replacement gold instead.
SkinReward DailyRewardProfile::Claim() {
    RedrawOwnedToday();
    if (!CanClaim()) return {RewardItemType::None, 0};
    const SkinReward r = Today();
    // Claimed first: the unlock below saves, and must save the day as claimed with its skin.
    DayClaimed = true;
    switch (r.type) {
        case RewardItemType::Hat: baseProfile.UnlockSkin(SkinType::Hat, r.value, 0); break;
        case RewardItemType::Body: baseProfile.UnlockSkin(SkinType::Body, r.value, 0); break;
        // CanClaim let four kinds through and two are handled above, so this branch pays Gold and
        // GoldReplace.
        default: baseProfile.ChangedGold(r.value); break;
    }
    baseProfile.SaveData();
    return r;
}

void DailyRewardProfile::RedrawOwnedToday() { RedrawIfOwned(ClaimDayReward); }

// Not const, because TimeNext itself is moved on. A save on day 10 stores midnight of day 11; a
// later save with the clock back on day 9 keeps day 11. A TimeNext that does not parse is replaced
// by the coming midnight.
void DailyRewardProfile::Save() {
    TimeNext = DayClock::ToText(DayClock::NextDayToStore(DayClock::FromText(TimeNext), Now()));
    PlayerPrefs::SetString(Keys::DAILY_NEXT, TimeNext);
    PlayerPrefs::SetInt(Keys::DAILY_REWARD_CLAIM_DAY, ClaimDayReward);
    PlayerPrefs::SetInt(Keys::DAILY_REWARD_DAY_CLAIMED, DayClaimed ? 1 : 0);
    PlayerPrefs::SetInt(Keys::DAILY_REWARD_SHOW_FIRST, ShowFirst ? 1 : 0);
    PlayerPrefs::SetInt(Keys::DAILY_REWARD_SHOW_FIRST_SESSION, ShowFirstSession ? 1 : 0);
    PrefsListExtension::SetListInt(Keys::Lst_Claimed_Num, lstItemClaimedNum);
    PrefsListExtension::SetListInt(Keys::Lst_Claimed_Type, lstItemClaimedType);
}

// Besides the kinds and value ranges, this ties both list lengths to the designed week.
// RedrawIfOwned relies on that when it passes a list index on to DrawDay.
bool DailyRewardProfile::WeekIsValid() const {
    const DailyRewardData* data = baseProfile.content().dailyReward;
    if (!data) return true;  // nothing to check against
    const size_t days = data->DailyRewardInfos.size();
    if (lstItemClaimedType.size() != days || lstItemClaimedNum.size() != days) return false;
    for (size_t d = 0; d < days; ++d) {
        const int n = lstItemClaimedNum[d];
        switch (static_cast<RewardItemType>(lstItemClaimedType[d])) {
            case RewardItemType::Gold:
            case RewardItemType::GoldReplace:
                if (n < 0) return false;
                break;
            case RewardItemType::Hat:
                if (n < 0 || n >= kHatKinds) return false;
                break;
            case RewardItemType::Body:
                if (n < 0 || n >= kBodyKinds) return false;
                break;
            default: return false;
        }
    }
    return true;
}

// Reads the reward data without a null check and without a range check on idDay, so callers must
// do both first, as GetInfoNewWeek and RedrawIfOwned do. Without a skin catalogue a skin day pays
// its replacement gold.
SkinReward DailyRewardProfile::DrawDay(int idDay) const {
    const DailyRewardInfo& day = baseProfile.content().dailyReward->DailyRewardInfos[static_cast<size_t>(idDay)];
    const SkinCollection* skins = baseProfile.content().skins;
    const SkinReward none{RewardItemType::GoldReplace, day.goldReplace};
    switch (day.RewardItemType) {
        case RewardItemType::Hat: return skins ? skins->HatOrGold(baseProfile, day.numRwdHat, day.goldReplace) : none;
        case RewardItemType::Body:
            return skins ? skins->BodyOrGold(baseProfile, day.numRwdBody, day.goldReplace) : none;
        default: return {RewardItemType::Gold, day.gold};
    }
}

// Both lists are cleared before the data check, so without reward data the week is empty rather
// than stale, and Today then reports None.
void DailyRewardProfile::GetInfoNewWeek() {
    lstItemClaimedType.clear();
    lstItemClaimedNum.clear();
    const DailyRewardData* data = baseProfile.content().dailyReward;
    if (!data) return;
    for (int d = 0; d < static_cast<int>(data->DailyRewardInfos.size()); ++d) {
        const SkinReward r = DrawDay(d);
        lstItemClaimedType.push_back(static_cast<int>(r.type));
        lstItemClaimedNum.push_back(r.value);
    }
}

// Starts after the current day, which RedrawOwnedToday handles when it is offered or claimed. With
// ClaimDayReward at 2, days 3 to 6 are checked; days already past keep what they paid.
void DailyRewardProfile::CheckInfoWeek() {
    if (!baseProfile.content().dailyReward || !WeekIsValid()) return;
    for (int d = ClaimDayReward + 1; d < static_cast<int>(lstItemClaimedType.size()); ++d) RedrawIfOwned(d);
}

// Gold days never count as owned, so they keep their amount. Kind and value are replaced together,
// since a skin day may turn into gold and the number then means an amount, not a skin index.
void DailyRewardProfile::RedrawIfOwned(int idDay) {
    if (!baseProfile.content().dailyReward || !WeekIsValid() || idDay < 0 ||
        idDay >= static_cast<int>(lstItemClaimedType.size()))
        return;
    const auto i = static_cast<size_t>(idDay);
    const auto type = static_cast<RewardItemType>(lstItemClaimedType[i]);
    const bool owned = (type == RewardItemType::Hat && baseProfile.Owns(SkinType::Hat, lstItemClaimedNum[i])) ||
                       (type == RewardItemType::Body && baseProfile.Owns(SkinType::Body, lstItemClaimedNum[i]));
    if (!owned) return;
    const SkinReward r = DrawDay(idDay);
    lstItemClaimedType[i] = static_cast<int>(r.type);
    lstItemClaimedNum[i] = r.value;
}

// Asks the catalogue afresh and stores nothing, so the answer need not match what the week has
// decided; CheckHatDaily gives that.
HatType DailyRewardProfile::GetHatDaily(int numRwd) const {
    const SkinCollection* skins = baseProfile.content().skins;
    return skins ? skins->GetHat(baseProfile, numRwd) : HatType::None;
}

BodyType DailyRewardProfile::GetBodyDaily(int numRwd) const {
    const SkinCollection* skins = baseProfile.content().skins;
    return skins ? skins->GetBody(baseProfile, numRwd) : BodyType::None;
}

// The kind is compared too, because the same number is a gold amount on one day and a skin index
// on another. The 99 becomes None in the casts of the two callers below.
int DailyRewardProfile::DecidedSkin(int idDay, RewardItemType type) const {
    if (idDay < 0 || idDay >= static_cast<int>(lstItemClaimedType.size()) ||
        lstItemClaimedType[static_cast<size_t>(idDay)] != static_cast<int>(type))
        return 99;
    return lstItemClaimedNum[static_cast<size_t>(idDay)];
}

HatType DailyRewardProfile::CheckHatDaily(int idDay) const {
    return static_cast<HatType>(DecidedSkin(idDay, RewardItemType::Hat));
}

BodyType DailyRewardProfile::CheckBodyDaily(int idDay) const {
    return static_cast<BodyType>(DecidedSkin(idDay, RewardItemType::Body));
}

}  // namespace Doll
