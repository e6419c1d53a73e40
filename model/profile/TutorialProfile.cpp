/*
 * Tracks which tutorials are done, one flag and one key for each kind. The kKeys table drives Load
 * and Save, and FlagOf links a kind to its member.
 */
#include "model/profile/TutorialProfile.h"

#include <utility>

#include "model/data/PreferenceKeys.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Doll {
namespace {

using Keys = PreferenceKeys;
using Platform::PlayerPrefs;

// A new kind needs a row here and a case in FlagOf. None has no row, so Load and Save can
// dereference FlagOf's result unchecked.
constexpr std::pair<TutorType, const char*> kKeys[] = {
    {TutorType::Move, Keys::Tutor_Move},         {TutorType::Doll_In, Keys::Tutor_Doll_In},
    {TutorType::Doll_Out, Keys::Tutor_Doll_Out}, {TutorType::Glass, Keys::Tutor_Glass},
    {TutorType::Bake_In, Keys::Tutor_Bake_In},   {TutorType::Bake_Play, Keys::Tutor_Bake_Play},
    {TutorType::Gate_In, Keys::Tutor_Gate_In},   {TutorType::Push, Keys::Tutor_Push},
};

// The flag of a tutorial kind, const or not; nullptr for None.
template <class Profile>
auto* FlagOf(Profile& p, TutorType type) {
    switch (type) {
        case TutorType::Move: return &p.tutorMove;
        case TutorType::Doll_In: return &p.tutorDollIn;
        case TutorType::Doll_Out: return &p.tutorDollOut;
        case TutorType::Glass: return &p.tutorGlass;
        case TutorType::Bake_In: return &p.tutorBakeIn;
        case TutorType::Bake_Play: return &p.tutorBakePlay;
        case TutorType::Gate_In: return &p.tutorGateIn;
        case TutorType::Push: return &p.tutorPush;
        case TutorType::None: break;
    }
    // The cast gives nullptr the same type as the other returns, which the deduced return type
    // requires: bool* or const bool*, depending on Profile.
    return static_cast<decltype(&p.tutorMove)>(nullptr);
}

}  // namespace

void TutorialProfile::Load() {
    for (const auto& [type, key] : kKeys) *FlagOf(*this, type) = PlayerPrefs::GetInt(key, 0) == 1;
}

void TutorialProfile::Save() const {
    for (const auto& [type, key] : kKeys) PlayerPrefs::SetInt(key, *FlagOf(*this, type) ? 1 : 0);
}

bool TutorialProfile::GetTutorProccess(TutorType type, bool checkCurrent) {
    // Reads the store again, so a flag changed only in memory is lost here; SaveDoneTutor
    // therefore calls Save straight after setting one.
    Load();
    if (checkCurrent) currentTutorType = type;
    const bool* flag = FlagOf(*this, type);
    return flag && *flag;
}

// For None no flag is set, but the flags are still written and the current tutorial is cleared.
void TutorialProfile::SaveDoneTutor(TutorType type) {
    if (bool* flag = FlagOf(*this, type)) *flag = true;
    Save();
    currentTutorType = TutorType::None;
}

}  // namespace Doll
