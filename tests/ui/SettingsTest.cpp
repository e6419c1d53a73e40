/*
 * Follows the sound, music and vibration switches from the settings panel to the sound controller,
 * to the preferences file and through a restart. After the restart a recording audio backend takes
 * the device's place, so silence is proved by what reaches the mixer and not by the flags alone.
 * Switching the music on again at the end shows that the recorder does hear something.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/data/PreferenceKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/UiToggle.h"
#include "presentation/sound/SoundController.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/ScreensFixture.h"

namespace {

using Doll::SoundController;
using Doll::SoundType;

class SettingsScreen : public DollTest::ScreensFixture {
protected:
    // What the game's sources ask of the device from now on.
    DollTest::RecordingBackend& Listen() {
        // The reference is taken before the move. Moving a unique_ptr hands over ownership and
        // leaves the object where it is, so the reference stays good as long as its new owner
        // keeps the backend.
        auto recording = std::make_unique<DollTest::RecordingBackend>();
        DollTest::RecordingBackend& backend = *recording;
        engine_->AddSystem<Platform::AudioSystem>(std::move(recording));
        return backend;
    }
    SoundController& Sound() { return *SoundController::Instance(); }
    std::string Saved(const char* key) {
        const auto rows = DollTest::QuerySqlite(data_.path() / "prefs.sqlite3",
                                                std::string("SELECT value FROM prefs WHERE key = '") + key + "'");
        return rows.empty() ? "" : rows[0][0];
    }
    // Goes through the home screen's real button. A failed ASSERT in here leaves only this helper;
    // the calling test runs on.
    void OpenFromHome() {
        ShowHome();
        ASSERT_TRUE(Press(Ui().homeCanvas->btnSettings.Get()));
        SettlePanels();
        ASSERT_TRUE(Ui().SettingsCanvas->IsVisible());
        ASSERT_FALSE(Ui().homeCanvas->IsVisible());
    }
};

TEST_F(SettingsScreen, SwitchesApplyAtOnceAreSavedAndSurviveARestartSilencingTheMixer) {
    SettlePanels();
    // The defaults of a fresh profile: sound and music on, vibration off. Each switch is then
    // flipped, so no saved value can pass for a default.
    EXPECT_TRUE(Sound().IsSoundOn());
    EXPECT_TRUE(Sound().IsMusicOn());
    EXPECT_FALSE(Sound().IsVibrationOn());
    OpenFromHome();
    Doll::SettingsCanvas& panel = *Ui().SettingsCanvas;
    EXPECT_TRUE(panel.soundToggle->isOn());
    EXPECT_FALSE(panel.vibrationToggle->isOn());

    ASSERT_TRUE(panel.soundToggle->Toggle());
    ASSERT_TRUE(panel.musicToggle->Toggle());
    ASSERT_TRUE(panel.vibrationToggle->Toggle());
    EXPECT_FALSE(Sound().IsSoundOn()) << "at once";
    EXPECT_FALSE(Sound().IsMusicOn());
    EXPECT_TRUE(Sound().IsVibrationOn());
    EXPECT_EQ(Saved(Doll::PreferenceKeys::Sound_On), "0") << "written to the disk at once";
    EXPECT_EQ(Saved(Doll::PreferenceKeys::Music_On), "0");
    EXPECT_EQ(Saved(Doll::PreferenceKeys::Vibration_On), "1");
    panel.BtnClose();
    SettlePanels();
    EXPECT_TRUE(Ui().homeCanvas->IsVisible());

    Boot();  // the game started again on the same data
    ASSERT_TRUE(StepUntilLevelLoaded());
    SettlePanels();
    // Attached only after the restart, so the recording starts empty and holds nothing from the
    // first run.
    DollTest::RecordingBackend& device = Listen();
    EXPECT_FALSE(Sound().IsSoundOn());
    EXPECT_FALSE(Sound().IsMusicOn());
    EXPECT_TRUE(Sound().IsVibrationOn());
    // Three ways to make a sound: a raised event, a direct one-shot and a change of background
    // music. The 2.5 s leave time for a delayed start to show up.
    Doll::RaiseSound(SoundType::glass);
    Sound().PlayOneShot(SoundType::coin, 1.0f);
    Sound().ChangeBackgroundMusic(SoundType::musicRace, SoundController::kMusicVolume, true);
    StepSeconds(2.5f);
    EXPECT_TRUE(device.volumes.empty()) << "nothing reaches the mixer";
    EXPECT_FALSE(Sound().musicSource->isPlaying());
    OpenFromHome();
    EXPECT_FALSE(Ui().SettingsCanvas->soundToggle->isOn()) << "the panel shows the saved switches";
    EXPECT_FALSE(Ui().SettingsCanvas->musicToggle->isOn());

    // Music switched back on: the screen's music comes back.
    ASSERT_TRUE(Ui().SettingsCanvas->musicToggle->Toggle());
    StepSeconds(2.5f);
    EXPECT_TRUE(Sound().musicSource->isPlaying());
    // Exactly one: the music. The glass and coin asked for while the sound was off are not played
    // late.
    EXPECT_EQ(device.volumes.size(), 1u);
}

}  // namespace
