/*
 * Tests the sound controller against a recording backend, which notes voices and volumes instead
 * of playing them. Short generated clips of known length replace the game's, so the step times
 * decide exactly where a fade or a piece stands. Background music changes by fading down and up
 * again, about a second each way, which is why many tests step 2.1 s before they look. A piece
 * played once holds the music source, and the background returns after it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/events/EventManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Log.h"
#include "presentation/sound/SoundController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingAudio.h"

namespace {

using Doll::SoundController;
using Doll::SoundType;
using Platform::AudioClip;
using Platform::AudioClipPtr;

// One sample per 1/44100 s, all of the same value: 0.2 s gives 8820 samples. Only the length
// matters to the tests.
AudioClipPtr Clip(const char* name, float seconds) {
    return AudioClip::Create(name, std::vector<int16_t>(static_cast<size_t>(seconds * 44100), 1000));
}

// A clip whose load fails each time and counts the attempts. The loader keeps the pointer, so the
// counter must live as long as the clip can still be loaded.
AudioClipPtr Failing(int* tries) {
    return AudioClip::CreateDeferred("broken", [tries] {
        ++*tries;
        return std::optional<AudioClip::Samples>();
    });
}

class Sound : public DollTest::EngineFixture {
protected:
    Sound() {
        auto recording = std::make_unique<DollTest::RecordingBackend>();
        // The raw pointer is taken before ownership moves to the audio system; after the move,
        // recording is null. It may be used only while the engine keeps that system.
        backend = recording.get();
        engine().AddSystem<Platform::AudioSystem>(std::move(recording));
        sound = Platform::GameObject::Create("SoundController")->AddComponent<SoundController>();
        // Small clips of known lengths in place of the game's.
        sound->effectSoundData.soundCollection = {Clip("glass", 0.2f), Clip("push", 0.2f), Clip("bake", 0.2f)};
        // The list needs a slot for every sound type because Music() indexes it by the enum value.
        // Types without a clip stay null.
        sound->musicData.soundCollection.assign(Doll::kSoundTypes, nullptr);
        Music(SoundType::musicHome) = Clip("home", 20.0f);
        Music(SoundType::win) = Clip("win", 0.5f);
        // One step lets the new component start before a test calls it.
        Step();
    }
    AudioClipPtr& Music(SoundType type) { return sound->musicData.soundCollection[static_cast<size_t>(type)]; }
    Platform::AudioSource& music() { return *sound->musicSource; }
    // at throws when the latest voice has no volume entry, for instance because it has stopped.
    float HeardLevelOfLastVoice() const { return backend->volumes.at(backend->last); }

    DollTest::RecordingBackend* backend;
    SoundController* sound;
};

TEST_F(Sound, AOneShotIsHeardAtTheSquareOfItsScaleAndAnUnknownSoundIsLogged) {
    sound->PlayOneShot(SoundType::push, 0.5f);
    // A scale of 0.5 is heard at 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(HeardLevelOfLastVoice(), 0.25f);
    // One value past the end of the collection and one below zero; neither may start a voice.
    for (const int value : {42, -1}) {
        Platform::LogCapture log;
        const int64_t before = backend->last;
        sound->PlayOneShot(static_cast<SoundType>(value), 1.0f);
        EXPECT_EQ(backend->last, before) << value;
        EXPECT_TRUE(log.Contains("SoundCollection does not have " + std::to_string(value))) << value;
    }
}

TEST_F(Sound, TheEffectFadeHoldsThenSilencesTheEffects) {
    sound->PlayOneShotEffect(SoundType::glass, 1.0f);
    StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(sound->soundSource->volume(), 1.0f);
    // The added 0.05 s brings the total to 0.8 s, one over the fade rate is the time from full
    // volume to silence, and 0.1 s is margin.
    StepSeconds(0.05f + 1.0f / SoundController::kEffectFadePerSecond + 0.1f);
    EXPECT_FLOAT_EQ(sound->soundSource->volume(), 0.0f);
}

TEST_F(Sound, MusicComesBackAfterAPiecePlayedOnce) {
    sound->ChangeBackgroundMusic(SoundType::musicHome, SoundController::kMusicVolume, true);
    StepSeconds(2.1f);
    ASSERT_EQ(music().clip, Music(SoundType::musicHome));
    EXPECT_NEAR(music().volume(), SoundController::kMusicVolume, 1e-4f);

    // The controller answers the event inside Raise, so the clip is checked without a step in
    // between.
    Tamsort::Core::Runtime::EventManager::Instance().Raise(Doll::RunResultEvent(true, 100, 10.0f, 1, false));
    EXPECT_EQ(music().clip, Music(SoundType::win)) << "the win piece, once";
    EXPECT_FALSE(music().loop);
    StepSeconds(0.6f);  // the piece ends: down to the fade's floor, then the home music again
    EXPECT_FALSE(sound->IsWaitingForMusicEnd());
    StepSeconds(1.0f);
    // The fade is near its floor after this second, but a step need not land on it exactly, hence
    // the wider tolerance.
    EXPECT_NEAR(music().volume(), SoundController::kFadeDownVolume, 0.02f);
    StepSeconds(1.1f);
    EXPECT_EQ(music().clip, Music(SoundType::musicHome));
    EXPECT_TRUE(music().isPlaying());
    EXPECT_TRUE(music().loop);
    EXPECT_NEAR(music().volume(), SoundController::kMusicVolume, 1e-4f);
}

TEST_F(Sound, ANewBackgroundWhileAPieceWaitsReplacesWhatThePieceReturnsTo) {
    sound->ChangeBackgroundMusic(SoundType::musicHome, SoundController::kMusicVolume, true);
    StepSeconds(2.1f);
    const AudioClipPtr race = Clip("race", 20.0f);
    sound->PlayMusic(SoundType::win, nullptr);
    sound->PlayMusic(SoundType::win, nullptr);  // a second piece over the first's wait
    sound->ChangeBackgroundMusic(race, 0.5f, true);
    // Long enough for the 0.5 s win piece and a full cross-fade, so a wait left over from either
    // piece would have replaced the race clip by now.
    StepSeconds(5.0f);
    EXPECT_EQ(music().clip, race) << "the piece's wait went with the change";
    EXPECT_NEAR(music().volume(), 0.5f, 1e-4f);
}

TEST_F(Sound, AClipThatFailsToLoadLeavesTheMusicPlayingAndNothingWaiting) {
    sound->ChangeBackgroundMusic(SoundType::musicHome, SoundController::kMusicVolume, true);
    StepSeconds(2.1f);
    int tries = 0;
    const AudioClipPtr broken = Failing(&tries);
    Platform::LogCapture log;
    // Repeated calls must neither pile up nor leave a change pending, and a failed load must not
    // be remembered as final.
    for (int i = 0; i < 3; ++i) sound->ChangeBackgroundMusic(broken, 0.8f, true);
    Step(2);
    EXPECT_EQ(tries, 3) << "each call tries the load again";
    EXPECT_FALSE(sound->IsChangingMusic()) << "no cross-fade is left waiting for the clip";
    EXPECT_TRUE(log.Contains("did not load"));
    EXPECT_EQ(music().clip, Music(SoundType::musicHome));
    EXPECT_TRUE(music().isPlaying());
    EXPECT_NEAR(music().volume(), SoundController::kMusicVolume, 1e-4f);

    // The next good clip cross-fades as ever, and only the last of several changes is heard.
    const AudioClipPtr race = Clip("race", 20.0f), mini = Clip("mini", 20.0f);
    sound->ChangeBackgroundMusic(race, 0.6f, true);
    // Stops halfway through the fade, so the second change meets one that is still under way.
    Step(30);
    sound->ChangeBackgroundMusic(mini, 0.4f, true);
    StepSeconds(2.1f);
    EXPECT_FALSE(sound->IsChangingMusic());
    EXPECT_EQ(music().clip, mini);
    EXPECT_NEAR(music().volume(), 0.4f, 1e-4f);
    // The extra time would let a leftover change to race come through if it had only been
    // postponed.
    StepSeconds(2.0f);
    EXPECT_EQ(music().clip, mini) << "the replaced change never came back";
}

TEST_F(Sound, SwitchesSilenceTheirSourceAtOnceAndMusicComesBackOn) {
    sound->ChangeBackgroundMusic(SoundType::musicHome, SoundController::kMusicVolume, true);
    StepSeconds(2.1f);
    sound->SetSoundOn(false);
    sound->SetMusicOn(false);
    // The backend keeps a volume per voice, so an empty map means stopped voices and not merely
    // silent ones.
    EXPECT_TRUE(backend->volumes.empty()) << "every voice stopped";
    sound->PlayOneShot(SoundType::glass, 1.0f);
    sound->PlayMusic(SoundType::win, nullptr);
    EXPECT_TRUE(backend->volumes.empty());
    sound->SetVibrationOn(true);
    EXPECT_TRUE(sound->IsVibrationOn());

    sound->SetSoundOn(true);
    sound->PlayOneShot(SoundType::glass, 1.0f);
    EXPECT_EQ(backend->volumes.size(), 1u);
    sound->SetMusicOn(true);
    StepSeconds(2.1f);
    // The win piece requested while music was off is not caught up on; what returns is the
    // background set before.
    EXPECT_EQ(music().clip, Music(SoundType::musicHome)) << "the screen's music again";
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(Sound, APausedGameHoldsTheMusic) {
    sound->PlayMusic(SoundType::win, nullptr);
    engine().SetPause(true);
    StepSeconds(2.0f);
    // The piece lasts 0.5 s, so it would have ended long ago if the 2 s had counted.
    EXPECT_TRUE(sound->IsWaitingForMusicEnd()) << "the piece does not run on while the game is away";
    EXPECT_TRUE(music().isPaused());
    engine().SetPause(false);
    StepSeconds(0.6f);
    EXPECT_FALSE(sound->IsWaitingForMusicEnd());
}

TEST_F(Sound, RaisedSoundsPlayOnceInAShortGap) {
    for (int i = 0; i < 5; ++i) Doll::RaiseSound(SoundType::glass);
    // Voices are numbered from 1, so five raises at the same moment gave a single voice. After 0.1
    // s the gap is over and the next raise is heard.
    EXPECT_EQ(backend->last, 1);
    StepSeconds(0.1f);
    Doll::RaiseSound(SoundType::glass);
    EXPECT_EQ(backend->last, 2);
}

}  // namespace
