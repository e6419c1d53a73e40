/*
 * Copies the lucky spin's fields between memory and the preferences store. Load reads each field
 * on its own with its own default, so one bad value does not spoil the others, and looks for the
 * two lists as comma-separated text first and as a JSON array second. Save writes just the
 * comma-separated form, which Load then prefers. Save does not flush; PlayerProfile::SaveData does
 * that at its end.
 */
#include "model/profile/LuckySpinProfile.h"

#include <limits>
#include <string>

#include "model/data/PreferenceKeys.h"
#include "model/profile/PrefsListExtension.h"
#include "model/profile/SavedValues.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Json.h"
#include "platform/util/Log.h"

namespace Doll {
namespace {

using Keys = PreferenceKeys;
using Platform::PlayerPrefs;
constexpr int kMostInt = std::numeric_limits<int>::max();

int Count(const char* key) { return SavedValues::ReadClamped(key, 0, 0, kMostInt); }

// The older form of a list: a JSON array under another key. Anything else is no list (logged).
std::vector<Platform::Json> JsonList(const char* key) {
    const std::string text = SavedValues::ReadString(key, "");
    if (text.empty()) return {};
    const std::optional<Platform::Json> json = Platform::TryParseJson(text);
    if (!json || !json->is_array()) {
        Platform::Log::Warning("Saved \"" + std::string(key) + "\" is not a list; using none");
        return {};
    }
    return {json->begin(), json->end()};
}

}  // namespace

void LuckySpinProfile::Load() {
    // The range is checked on the plain int before the cast, since the cast alone would let 3
    // through as a state with no name; 3 reads as 0, FreeSpin.
    SpinState = static_cast<LuckySpinState>(
        SavedValues::ReadChecked(Keys::SPIN_STATE2, 0, [](int v) { return v >= 0 && v <= 2; }));
    IsCompleteTut = SavedValues::ReadInt(Keys::IS_COMPLETE_SPIN_TUT2, 0) == 1;
    IsShowFirst = SavedValues::ReadInt(Keys::LUCKY_SPIN_OPEN_FIRST2, 0) == 1;
    // Defaults to 1, unlike the two flags above: with nothing saved, the first spin is still to
    // come.
    isFirstSpin = SavedValues::ReadInt(Keys::IS_FIRST_SPIN2, 1) == 1;
    spinCount = Count(Keys::SPIN_COUNT2);
    nextFreeSpinCountDown = Count(Keys::NEXT_FREE_SPIN_COUNT_DOWN2);
    SpinCountInDay = Count(Keys::SPIN_COUNT_IN_DAY2);
    TotalSpinCount = Count(Keys::TOTAL_SPIN_COUNT2);
    prizeGold = Count(Keys::SPIN_PRIZE_GOLD2);

    // These false flags stay when neither form of the list is found; a list that is found replaces
    // them, length included.
    ClaimList.assign(kClaimFlags, false);
    if (const auto flags = PrefsListExtension::GetListInt(Keys::CLAIM_SPIN_COUNT_LIST_INT2)) {
        ClaimList.clear();
        for (int v : *flags) ClaimList.push_back(v == 1);
    } else if (const auto old = JsonList(Keys::CLAIM_SPIN_COUNT_LIST2); !old.empty()) {
        ClaimList.clear();
        // An element that is not a boolean counts as false instead of being dropped, so the flags
        // after it keep their positions: [true, 5, true] gives true, false, true.
        for (const Platform::Json& v : old) ClaimList.push_back(v.is_boolean() && v.get<bool>());
    }

    // Cleared first because the loop below appends; a second Load would otherwise double the list.
    ReplaceList.clear();
    std::vector<int> replaced;
    if (const auto list = PrefsListExtension::GetListInt(Keys::SPIN_REPLACE_LIST_INT2)) {
        replaced = *list;
    } else {
        for (const Platform::Json& v : JsonList(Keys::SPIN_REPLACE_LIST2))
            if (Platform::IsInt32(v)) replaced.push_back(v.get<int>());
    }
    for (int segment : replaced) {
        if (segment >= 0)
            ReplaceList.push_back(segment);
        else
            Platform::Log::Warning("Saved lucky-spin segment " + std::to_string(segment) + " is no segment; skipped");
    }
}

void LuckySpinProfile::Save() const {
    PlayerPrefs::SetInt(Keys::SPIN_STATE2, static_cast<int>(SpinState));
    PlayerPrefs::SetInt(Keys::IS_COMPLETE_SPIN_TUT2, IsCompleteTut ? 1 : 0);
    PlayerPrefs::SetInt(Keys::LUCKY_SPIN_OPEN_FIRST2, IsShowFirst ? 1 : 0);
    PlayerPrefs::SetInt(Keys::IS_FIRST_SPIN2, isFirstSpin ? 1 : 0);
    PlayerPrefs::SetInt(Keys::SPIN_COUNT2, spinCount);
    PlayerPrefs::SetInt(Keys::NEXT_FREE_SPIN_COUNT_DOWN2, nextFreeSpinCountDown);
    PlayerPrefs::SetInt(Keys::SPIN_COUNT_IN_DAY2, SpinCountInDay);
    PlayerPrefs::SetInt(Keys::TOTAL_SPIN_COUNT2, TotalSpinCount);
    PlayerPrefs::SetInt(Keys::SPIN_PRIZE_GOLD2, prizeGold);
    std::vector<int> claimListInt;
    for (bool claimed : ClaimList) claimListInt.push_back(claimed ? 1 : 0);
    PrefsListExtension::SetListInt(Keys::CLAIM_SPIN_COUNT_LIST_INT2, claimListInt);
    PrefsListExtension::SetListInt(Keys::SPIN_REPLACE_LIST_INT2, ReplaceList);
}

}  // namespace Doll
