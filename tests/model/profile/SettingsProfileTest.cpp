#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/data/PreferenceKeys.h"
#include "model/profile/SettingsProfile.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

using Doll::PreferenceKeys;
using Doll::SettingsProfile;
using Platform::PlayerPrefs;

// A stored switch is read as on or off only when it is 1 or 0; anything else (a damaged value, the wrong type)
// gives the default: sound and music on, vibration off.
TEST(ProfileSettings, OnlyZeroAndOneAreReadAndTheRestFallsBackToTheDefaults) {
    const struct {
        const char* name;
        std::optional<int> stored;
        bool sound, music, vibration;
    } cases[] = {
        {"nothing saved", std::nullopt, true, true, false},
        {"all off, vibration on", 0, false, false, false},
        {"all on", 1, true, true, true},
        {"a damaged value", 7, true, true, false},
        {"a negative value", -1, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        if (c.stored) {
            PlayerPrefs::SetInt(PreferenceKeys::Sound_On, *c.stored);
            PlayerPrefs::SetInt(PreferenceKeys::Music_On, *c.stored);
            PlayerPrefs::SetInt(PreferenceKeys::Vibration_On, *c.stored);
        }
        SettingsProfile p;
        p.Load();
        EXPECT_EQ(p.isSoundOn, c.sound);
        EXPECT_EQ(p.isMusicOn, c.music);
        EXPECT_EQ(p.isVibrationOn, c.vibration);
    }
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString(PreferenceKeys::Music_On, "0");
    SettingsProfile p;
    p.Load();
    EXPECT_TRUE(p.isMusicOn) << "text where a number belongs";
    p.isSoundOn = false;
    p.Save();
    EXPECT_EQ(PlayerPrefs::GetInt(PreferenceKeys::Sound_On, -1), 0);
    PlayerPrefs::DeleteAll();
}

}  // namespace
