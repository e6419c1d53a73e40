/*
 * Keeps three on/off settings in the preferences store as 0 or 1, each with its own default.
 */
#include "model/profile/SettingsProfile.h"

#include "model/data/PreferenceKeys.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Doll {
namespace {

using Keys = PreferenceKeys;
using Platform::PlayerPrefs;

// Stricter than SavedValues::ReadFlag, which takes any number but 0 as on: a saved 2 gives the
// fallback here, and nothing is logged.
bool ReadSwitch(const char* key, bool fallback) {
    const int value = PlayerPrefs::GetInt(key, fallback ? 1 : 0);
    return value == 0 || value == 1 ? value == 1 : fallback;
}

}  // namespace

void SettingsProfile::Load() {
    isSoundOn = ReadSwitch(Keys::Sound_On, true);
    isMusicOn = ReadSwitch(Keys::Music_On, true);
    isVibrationOn = ReadSwitch(Keys::Vibration_On, false);
}

void SettingsProfile::Save() const {
    PlayerPrefs::SetInt(Keys::Sound_On, isSoundOn ? 1 : 0);
    PlayerPrefs::SetInt(Keys::Music_On, isMusicOn ? 1 : 0);
    PlayerPrefs::SetInt(Keys::Vibration_On, isVibrationOn ? 1 : 0);
}

}  // namespace Doll
