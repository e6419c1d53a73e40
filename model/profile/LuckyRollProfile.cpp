/*
 * Restores and saves the lucky roll, and picks the two skins the player collects towards. Load
 * checks the values as it reads them, drops targets the catalogue cannot hold, and then fills the
 * gaps. Both targets go through ChooseTarget, which looks at the other target so that the pair
 * differs in kind or at least in skin. Saving is left to the caller.
 */
#include "model/profile/LuckyRollProfile.h"

#include <limits>

#include "model/data/PreferenceKeys.h"
#include "model/data/SkinCollection.h"
#include "model/profile/PlayerProfile.h"
#include "model/profile/SavedValues.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Doll {
namespace {

using Keys = PreferenceKeys;
using Platform::PlayerPrefs;
constexpr int kMostInt = std::numeric_limits<int>::max();
constexpr int kHat = 0, kBody = 1;

bool IsTargetKind(int v) { return v == LuckyRollProfile::kNoTarget || v == kHat || v == kBody; }
bool IsDie(int v) { return v == 0 || v == 1; }

}  // namespace

void LuckyRollProfile::Load() {
    nextFreeRollCountDown = SavedValues::ReadClamped(Keys::NEXT_FREE_ROLL_COUNT_DOWN, 0, 0, kMostInt);
    // Checked before the cast, so SpinState always holds one of the three named states.
    SpinState = static_cast<LuckyRollState>(
        SavedValues::ReadChecked(Keys::ROLL_STATE, 0, [](int v) { return v >= 0 && v <= 2; }));
    curId = SavedValues::ReadClamped(Keys::CUR_ID_ROLL, 0, 0, kMostInt);
    typeItem1 = SavedValues::ReadChecked(Keys::typeItem1, kNoTarget, IsTargetKind);
    // Read without a check here, because the valid range depends on the kind; fits below tests the
    // two together.
    idItem1 = SavedValues::ReadInt(Keys::idItem1, 0);
    numCollectItem1 = SavedValues::ReadClamped(Keys::numCollectItem1, 0, 0, kMostInt);
    typeItem2 = SavedValues::ReadChecked(Keys::typeItem2, kNoTarget, IsTargetKind);
    idItem2 = SavedValues::ReadInt(Keys::idItem2, 0);
    numCollectItem2 = SavedValues::ReadClamped(Keys::numCollectItem2, 0, 0, kMostInt);
    dice1 = SavedValues::ReadChecked(Keys::dice1, 1, IsDie);
    dice2 = SavedValues::ReadChecked(Keys::dice2, 1, IsDie);
    dice3 = SavedValues::ReadChecked(Keys::dice3, 1, IsDie);
    // A target naming a skin the catalogue does not have is no target.
    const int hats = baseProfile.limits().hatCount, bodies = baseProfile.limits().bodyCount;
    auto fits = [&](int type, int id) { return type == kNoTarget || (id >= 0 && id < (type == kHat ? hats : bodies)); };
    if (!fits(typeItem1, idItem1)) typeItem1 = kNoTarget;
    if (!fits(typeItem2, idItem2)) typeItem2 = kNoTarget;
    // Target 1 is settled first, so target 2 is chosen against the result. When both are missing,
    // target 1 tries a body first; if it gets one, target 2 tries a hat first.
    if (typeItem1 == kNoTarget) CheckItem1();
    if (typeItem2 == kNoTarget) CheckItem2();
}

void LuckyRollProfile::Save() const {
    PlayerPrefs::SetInt(Keys::ROLL_STATE, static_cast<int>(SpinState));
    PlayerPrefs::SetInt(Keys::NEXT_FREE_ROLL_COUNT_DOWN, nextFreeRollCountDown);
    PlayerPrefs::SetInt(Keys::CUR_ID_ROLL, curId);
    PlayerPrefs::SetInt(Keys::typeItem1, typeItem1);
    PlayerPrefs::SetInt(Keys::idItem1, idItem1);
    PlayerPrefs::SetInt(Keys::numCollectItem1, numCollectItem1);
    PlayerPrefs::SetInt(Keys::typeItem2, typeItem2);
    PlayerPrefs::SetInt(Keys::idItem2, idItem2);
    PlayerPrefs::SetInt(Keys::numCollectItem2, numCollectItem2);
    PlayerPrefs::SetInt(Keys::dice1, dice1);
    PlayerPrefs::SetInt(Keys::dice2, dice2);
    PlayerPrefs::SetInt(Keys::dice3, dice3);
}

void LuckyRollProfile::CheckItem1() { ChooseTarget(typeItem1, idItem1, numCollectItem1, typeItem2, idItem2); }

void LuckyRollProfile::CheckItem2() { ChooseTarget(typeItem2, idItem2, numCollectItem2, typeItem1, idItem1); }

// The references point at one target's fields and are written in place. When no skin is found the
// kind is left at kNoTarget while id and count keep their old values, so check the kind before
// using them.
void LuckyRollProfile::ChooseTarget(int& type, int& id, int& count, int otherType, int otherId) {
    if (!IsTargetKind(otherType)) return;
    type = kNoTarget;
    const SkinCollection* skins = baseProfile.content().skins;
    if (!skins) return;
    auto hat = [&](int excluded) { return static_cast<int>(skins->GetHatAll(baseProfile, excluded)); };
    auto body = [&](int excluded) { return static_cast<int>(skins->GetBodyAll(baseProfile, excluded)); };
    // The other target's kind first tries the opposite kind, then its own kind without the other's skin.
    struct Try {
        int kind;
        int skin;
    };
    // 99 means no skin was found. The second try is looked up only after the first fails, and
    // otherwise stays at 99.
    Try first{kBody, 99}, second{kHat, 99};
    if (otherType == kBody) {
        // The -1 excludes nothing: the other target is a body, so there is no hat to keep out.
        first = {kHat, hat(-1)};
        if (first.skin == 99) second = {kBody, body(otherId)};
    } else if (otherType == kHat) {
        first = {kBody, body(-1)};
        // If the other target is hat 5 and no body is left, this asks for a hat other than 5; if
        // that gives 8, the target becomes kind 0, id 8.
        if (first.skin == 99) second = {kHat, hat(otherId)};
    } else {
        first = {kBody, body(-1)};
        if (first.skin == 99) second = {kHat, hat(-1)};
    }
    const Try& found = first.skin != 99 ? first : second;
    if (found.skin == 99) return;
    type = found.kind;
    id = found.skin;
    // Pieces collected for the former skin do not carry over to the new one.
    count = 0;
}

}  // namespace Doll
