/*
 * Keeps the player's challenges of the day: draws them, counts progress and pays the reward. A
 * challenge is one position across four parallel lists (type, target, collected, claimed), which
 * are stored under separate keys and must stay equal in length. Load comes first and draws a new
 * set when needed; CollectChallenge then adds to the counts, and Progress, Claimed and Claim read
 * them by position.
 */
#include "model/profile/DailyChallengeProfile.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/utils/IListExtensions.h"
#include "model/data/DailyChallengeData.h"
#include "model/data/PreferenceKeys.h"
#include "model/profile/PlayerProfile.h"
#include "model/profile/PrefsListExtension.h"
#include "platform/util/Log.h"

namespace Doll {
namespace {

using Keys = PreferenceKeys;

// A key without a stored list reads as an empty list.
std::vector<int> ReadList(const char* key) { return PrefsListExtension::GetListInt(key).value_or(std::vector<int>{}); }

// Adds in 64 bits and clamps to 0 .. the largest int, so a full counter stays full instead of
// overflowing: 2147483647 + 1 stays 2147483647.
int AddCapped(int a, int b) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void DailyChallengeProfile::Load() {
    lstChallengeTarget = ReadList(Keys::Lst_Challenge_Target);
    lstChallengeType = ReadList(Keys::Lst_Challenge_Type);
    lstChallengeCollect = ReadList(Keys::Lst_Challenge_Collect);
    lstChallengeClaimed = ReadList(Keys::Lst_Challenge_Claimed);
    // Comes before the draw test below, so that clearing a damaged set leads straight to a new
    // draw.
    if (Drawn() && !IsValid()) {
        Platform::Log::Warning("Saved daily challenges are not three valid challenges; drawing the day again");
        Clear();
    }
    // CheckNextDay is called only when a set is already held, because || stops at the first true
    // operand.
    if (!Drawn() || baseProfile.CheckNextDay()) GetInfoNewDay();
}

// Equal lengths matter because the other methods check an id once and then index any of the four
// lists with it.
bool DailyChallengeProfile::IsValid() const {
    const size_t n = lstChallengeType.size();
    if (lstChallengeCollect.size() != n || lstChallengeTarget.size() != n || lstChallengeClaimed.size() != n)
        return false;
    // Without a pool (tests of the saved keys alone) there is no day's size to check against.
    if (baseProfile.content().dailyChallenge && n != static_cast<size_t>(DailyChallengeData::kPerDay)) return false;
    return std::all_of(lstChallengeType.begin(), lstChallengeType.end(), [](int type) {
        return type >= static_cast<int>(ChallengeItemType::CompleteLevel) &&
               type <= static_cast<int>(ChallengeItemType::CompleteMarble);
    });
}

void DailyChallengeProfile::Save() const {
    PrefsListExtension::SetListInt(Keys::Lst_Challenge_Target, lstChallengeTarget);
    PrefsListExtension::SetListInt(Keys::Lst_Challenge_Type, lstChallengeType);
    PrefsListExtension::SetListInt(Keys::Lst_Challenge_Collect, lstChallengeCollect);
    PrefsListExtension::SetListInt(Keys::Lst_Challenge_Claimed, lstChallengeClaimed);
}

void DailyChallengeProfile::Clear() {
    lstChallengeType.clear();
    lstChallengeCollect.clear();
    lstChallengeTarget.clear();
    lstChallengeClaimed.clear();
}

void DailyChallengeProfile::GetInfoNewDay() {
    Clear();
    const DailyChallengeData* data = baseProfile.content().dailyChallenge;
    if (!data) return;
    // A copy, so that shuffling does not reorder the shared challenge data.
    std::vector<DailyChallengeInfo> pool = data->dailyChallengeInfos;
    Tamsort::Core::Runtime::IListExtensions::Shuffle(pool);
    const int level = baseProfile.level;
    for (size_t i = 0; i < pool.size() && i < static_cast<size_t>(DailyChallengeData::kPerDay); ++i) {
        // GotoLevel is stored as levels, not counts: at level 4 with num 3 the target is 7 and the
        // collected value is the starting level 4. Other types start at 0 with num as the target.
        const bool toLevel = pool[i].challengeItemType == ChallengeItemType::GotoLevel;
        lstChallengeType.push_back(static_cast<int>(pool[i].challengeItemType));
        lstChallengeTarget.push_back(toLevel ? AddCapped(level, pool[i].num) : pool[i].num);
        lstChallengeCollect.push_back(toLevel ? level : 0);
        lstChallengeClaimed.push_back(0);
    }
}

// What `num` means depends on the type, and every drawn challenge of that type is advanced.
void DailyChallengeProfile::CollectChallenge(ChallengeItemType type, int num) {
    if (num < 0) return;
    for (size_t i = 0; i < lstChallengeType.size(); ++i) {
        if (lstChallengeType[i] != static_cast<int>(type)) continue;
        int& progress = lstChallengeCollect[i];
        switch (type) {
            case ChallengeItemType::PushOneLevel:
                // Has to be met in a single call: with target 10, a call with 9 adds nothing and
                // one with 12 adds 12.
                if (num >= lstChallengeTarget[i]) progress = AddCapped(progress, num);
                break;
            case ChallengeItemType::Push: progress = AddCapped(progress, num); break;
            // Progress works this out from the profile's level; changing the value here would lose
            // the starting level.
            case ChallengeItemType::GotoLevel: break;
            // The remaining types count events, so `num` is ignored and each call adds one.
            default: progress = AddCapped(progress, 1); break;
        }
    }
}

ChallengeItemType DailyChallengeProfile::Type(int id) const {
    if (id < 0 || id >= Count()) return ChallengeItemType::None;
    return static_cast<ChallengeItemType>(lstChallengeType[static_cast<size_t>(id)]);
}

ChallengeProgress DailyChallengeProfile::Progress(int id) const {
    ChallengeProgress p;
    if (id < 0 || id >= Count()) return p;
    const auto i = static_cast<size_t>(id);
    if (Type(id) == ChallengeItemType::GotoLevel) {
        // Levels gone since the draw; going back a level never shows less than none.
        p.done = std::max(0, baseProfile.level - lstChallengeCollect[i]);
        // Drawn at level 4 with target 7, a player now at level 6 has done 2 of 3. The minimum of
        // 1 keeps the total usable as a divisor.
        p.total = std::max(1, lstChallengeTarget[i] - lstChallengeCollect[i]);
    } else {
        p.done = std::max(0, lstChallengeCollect[i]);
        p.total = std::max(1, lstChallengeTarget[i]);
    }
    // `done` may exceed the total, so the display value is capped separately.
    p.shown = std::min(p.done, p.total);
    return p;
}

// The gold is looked up by type in the current content, not stored with the draw; without
// challenge data it is 0.
int DailyChallengeProfile::Reward(int id) const {
    const DailyChallengeData* data = baseProfile.content().dailyChallenge;
    return data ? data->GetDataChallenge(Type(id)).gold : 0;
}

bool DailyChallengeProfile::Claimed(int id) const {
    return id >= 0 && id < Count() && lstChallengeClaimed[static_cast<size_t>(id)] == 1;
}

bool DailyChallengeProfile::CheckCanShowNoti() const {
    for (int id = 0; id < Count(); ++id)
        if (!Claimed(id) && Progress(id).complete()) return true;
    return false;
}

// Returns the gold paid, or 0 for an unknown id, an unfinished challenge or one already claimed.
int DailyChallengeProfile::Claim(int id) {
    if (id < 0 || id >= Count() || Claimed(id) || !Progress(id).complete()) return 0;
    // Marking it first makes a second Claim return 0; SaveData runs once both the mark and the
    // gold are changed.
    lstChallengeClaimed[static_cast<size_t>(id)] = 1;
    const int gold = Reward(id);
    baseProfile.ChangedGold(gold);
    baseProfile.SaveData();
    return gold;
}

}  // namespace Doll
