#include "model/profile/DailyChallengeProfile.h"

#include "model/data/PreferenceKeys.h"
#include "model/profile/PlayerProfile.h"
#include "model/profile/PrefsListExtension.h"
#include "platform/util/Log.h"

namespace Doll {
namespace {

using Keys = PreferenceKeys;

std::vector<int> ReadList(const char* key) { return PrefsListExtension::GetListInt(key).value_or(std::vector<int>{}); }

}  // namespace

void DailyChallengeProfile::Load() {
    lstChallengeTarget = ReadList(Keys::Lst_Challenge_Target);
    lstChallengeType = ReadList(Keys::Lst_Challenge_Type);
    lstChallengeCollect = ReadList(Keys::Lst_Challenge_Collect);
    lstChallengeClaimed = ReadList(Keys::Lst_Challenge_Claimed);
    const size_t n = lstChallengeType.size();
    if (lstChallengeCollect.size() != n || lstChallengeTarget.size() != n || lstChallengeClaimed.size() != n) {
        Platform::Log::Warning("Saved daily challenges are lists of unequal length; drawing the day again");
        Clear();
    }
    if (baseProfile.CheckNextDay()) Clear();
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

}  // namespace Doll
