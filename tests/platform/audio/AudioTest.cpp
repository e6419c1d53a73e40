/*
 * Tests sound playback against a recording backend, and the synthesiser by measuring the samples
 * it makes. The playback tests set a clip on one source, step the engine's clock and then compare
 * the source's own state with the voices the backend holds. Time moves only through those steps,
 * so each clip length is chosen to end between two checks. The synthesiser tests need no engine
 * and look at sample counts, pitch, peaks and clipping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "platform/audio/AudioFade.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/Synth.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/util/Log.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingAudio.h"

using Platform::AudioClip;
using Platform::AudioDataLoadState;
using Platform::AudioSource;

namespace {

using DollTest::RecordingBackend;

// Gives each playback test an engine with the audio system on a recording backend, and one source
// to play through.
class Audio : public DollTest::EngineFixture {
protected:
    Audio() {
        // The system takes ownership of the backend, so the raw pointer is taken before the move
        // and is valid only while the system lives.
        auto recording = std::make_unique<RecordingBackend>();
        backend = recording.get();
        engine().AddSystem<Platform::AudioSystem>(std::move(recording));
        source = Platform::GameObject::Create("sfx")->AddComponent<AudioSource>();
    }
    static Platform::AudioClipPtr Clip(float seconds) {
        // Every sample has the same value, since only the length matters here: 0.5 s gives 22050
        // samples.
        return AudioClip::Create("beep", std::vector<int16_t>(static_cast<size_t>(seconds * 44100), 1000));
    }

    RecordingBackend* backend;
    AudioSource* source;
};

TEST_F(Audio, PlayRunsForTheClipsLengthAndLoopingGoesOn) {
    source->clip = Clip(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // The checks fall on both sides of the clip's 0.5 s end, at 0.4 s and 0.6 s.
    StepSeconds(0.4f);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
    source->loop = true;
    source->Play();
    StepSeconds(2.0f);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // The backend keeps a volume entry per live voice, so a missing entry shows that the voice is
    // gone.
    EXPECT_EQ(backend->volumes.count(backend->last), 0u) << "the looping voice was stopped";
}

TEST_F(Audio, OneShotsLayerOverTheMainClipAndFollowTheSourceVolume) {
    source->clip = Clip(5.0f);
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(Clip(0.5f), 0.5f);
    EXPECT_EQ(source->oneShotCount(), 1);
    // Voices are numbered from 1 in the order they start: the main clip is 1 and the one-shot is
    // 2, heard at 0.8 x 0.5 = 0.4.
    EXPECT_FLOAT_EQ(backend->volumes[1], 0.8f);
    EXPECT_FLOAT_EQ(backend->volumes[2], 0.4f) << "heard at source volume x scale";
    source->SetVolume(0.5f);  // a fade lowers one-shots already playing too
    EXPECT_FLOAT_EQ(backend->volumes[2], 0.25f);
    // Volumes above 1 are clamped, not stored as given.
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_TRUE(source->isPlaying()) << "one-shots are not what isPlaying reports";
}

TEST_F(Audio, ADisabledSourceStopsAndPlaysNothingUntilEnabled) {
    source->clip = Clip(5.0f);
    source->Play();
    source->PlayOneShot(Clip(1.0f));
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0);
    // No entry left means that the main voice and the one-shot were both released in the backend,
    // not just forgotten by the source.
    EXPECT_TRUE(backend->volumes.empty());
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, DeferredClipsLoadWhenPlayedAndFailuresPlayNothing) {
    // Counts how often the loader runs; its 44100 samples make a clip of one second.
    int loads = 0;
    auto lazy = AudioClip::CreateDeferred("music", [&]() -> std::optional<AudioClip::Samples> {
        ++loads;
        return AudioClip::Samples(44100, 0);
    });
    EXPECT_EQ(lazy->loadState(), AudioDataLoadState::Unloaded);
    // The length comes from the samples, so it is 0 until they are loaded.
    EXPECT_EQ(lazy->length(), 0.0f);
    source->clip = lazy;
    source->Play();
    EXPECT_EQ(lazy->loadState(), AudioDataLoadState::Loaded);
    EXPECT_FLOAT_EQ(lazy->length(), 1.0f);
    source->Play();
    // The second Play reuses the samples already in memory.
    EXPECT_EQ(loads, 1);
    lazy->UnloadAudioData();
    EXPECT_EQ(lazy->loadState(), AudioDataLoadState::Unloaded);

    Platform::LogCapture log;
    // An empty optional is how a loader reports failure.
    auto broken = AudioClip::CreateDeferred("broken", [] { return std::optional<AudioClip::Samples>(); });
    source->clip = broken;
    source->Play();
    EXPECT_EQ(broken->loadState(), AudioDataLoadState::Failed);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(log.Contains("failed to load"));
}

TEST(AudioSilent, WithoutAnAudioSystemSourcesStillKeepTime) {
    Platform::Engine bare;
    auto* s = Platform::GameObject::Create("s")->AddComponent<AudioSource>();
    s->clip = AudioClip::Create("beep", std::vector<int16_t>(4410, 1000));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // Ten frames of 1/60 s come to about 0.167 s, past the end of the 0.1 s clip.
    for (int i = 0; i < 10; ++i) bare.RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, VolumeFadesAreTweensOnTheSource) {
    // The fixture adds only audio, and fades need the tween system to advance them.
    engine().AddSystem<Platform::TweenSystem>();
    source->clip = Clip(10.0f);
    source->Play();
    Platform::FadeVolume(*source, 0.1f, 1.0f).SetEase(Platform::Ease::Linear);
    StepSeconds(0.5f);
    // Halfway from 1.0 to 0.1 on a linear ease is 0.55; the tolerance allows for about 0.03 s of
    // frame rounding.
    EXPECT_NEAR(source->volume(), 0.55f, 0.03f);
    EXPECT_NEAR(backend->volumes[1], source->volume(), 1e-6f) << "the playing voice follows";
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(source->volume(), 0.1f);
    // A fade whose source is destroyed ends quietly.
    Platform::FadeVolume(*source, 1.0f, 1.0f);
    // The source goes with its object, so the pointer must not be used below; only the tween count
    // is checked.
    Platform::DestroyImmediate(source->gameObject());
    StepSeconds(1.2f);
    EXPECT_EQ(Platform::Tween::TotalPlayingTweens(), 0);
}

// Counts rising zero crossings to measure pitch.
float MeasuredFrequency(const std::vector<int16_t>& s) {
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    // Crossings over seconds: 220 of them in 22050 samples (0.5 s) give 440 Hz.
    return crossings / (static_cast<float>(s.size()) / Platform::Synth::kSampleRate);
}

TEST(AudioSynth, TonesHaveTheirLengthPitchAndEnvelope) {
    using namespace Platform::Synth;
    struct Case {
        Wave wave;
        float frequency;
    };
    const Envelope env{0.01f, 0.05f, 0.7f, 0.1f};
    for (const Case c : {Case{Wave::Sine, 440.0f}, Case{Wave::Square, 220.0f}, Case{Wave::Triangle, 660.0f},
                         Case{Wave::Saw, 330.0f}}) {
        const auto tone = Tone(c.frequency, 0.5f, c.wave, env, 0.8f);
        ASSERT_EQ(tone.size(), 22050u);
        // One crossing missed at the edge of a half-second tone shifts the result by 2 Hz, well
        // inside 3% even at 220 Hz (6.6 Hz).
        EXPECT_NEAR(MeasuredFrequency(tone), c.frequency, c.frequency * 0.03f);
        EXPECT_EQ(tone.front(), 0) << "starts silent (attack)";
        EXPECT_LT(std::abs(tone.back()), 400) << "ends silent (release)";
        const auto peak = *std::max_element(tone.begin(), tone.end());
        EXPECT_NEAR(peak, 0.8f * 32767, 0.03f * 32767);
    }
    // A slide ends near its target pitch.
    const auto slide = Tone(200.0f, 1.0f, Wave::Sine, env, 0.8f, 800.0f);
    // Only the last 0.1 s is measured. The pitch is still climbing there, so the expected value
    // lies below 800, and a single crossing counts for 10 Hz, hence the wide tolerance.
    const std::vector<int16_t> tail(slide.end() - 4410, slide.end());
    EXPECT_NEAR(MeasuredFrequency(tail), 780.0f, 60.0f);
}

TEST(AudioSynth, NoiseMelodyAndMixing) {
    using namespace Platform::Synth;
    // Equal arguments must repeat the noise sample for sample; changing just the last one must
    // change it.
    EXPECT_EQ(Noise(0.2f, {}, 0.6f, 0.5f, 7), Noise(0.2f, {}, 0.6f, 0.5f, 7));
    EXPECT_NE(Noise(0.2f, {}, 0.6f, 0.5f, 7), Noise(0.2f, {}, 0.6f, 0.5f, 8));
    // Each entry is a frequency and a length in beats. The middle one has frequency 0 but still
    // takes its half beat: 1 + 0.5 + 0.5 = 2.
    const Note tune[] = {{NoteFrequency(69), 1}, {0, 0.5f}, {NoteFrequency(81), 0.5f}};
    const auto melody = Melody(tune, 120.0f, Wave::Sine, {}, 0.5f);
    EXPECT_EQ(melody.size(), static_cast<size_t>(kSampleRate * 1.0));  // two beats at 120 bpm
    EXPECT_FLOAT_EQ(NoteFrequency(69), 440.0f);
    EXPECT_NEAR(NoteFrequency(81), 880.0f, 1e-3f);
    const std::vector<int16_t> loud(10, 30000);
    // The sum 40000 exceeds the 16-bit range and would wrap to -25536. The result is as long as
    // the longer input, so index 15 holds the second sound alone.
    const auto mixed = Mix(loud, std::vector<int16_t>(20, 10000));
    EXPECT_EQ(mixed.size(), 20u);
    EXPECT_EQ(mixed[0], 32767) << "clipped, not wrapped";
    EXPECT_EQ(mixed[15], 10000);
    const auto clip = ToClip("jingle", melody);
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
}

}  // namespace

TEST_F(Audio, APausedSourceHoldsItsClipsWhereTheyAre) {
    source->clip = Clip(0.5f);
    source->Play();
    source->PlayOneShot(Clip(0.3f));
    source->Pause();
    EXPECT_EQ(backend->paused.size(), 2u) << "both voices held";
    StepSeconds(2.0f);
    EXPECT_TRUE(source->isPlaying()) << "no time passes for a paused clip";
    EXPECT_EQ(source->oneShotCount(), 1);
    source->PlayOneShot(Clip(0.3f));
    EXPECT_EQ(backend->paused.count(backend->last), 1u) << "what starts on a paused source waits too";
    // Both one-shots still have their full 0.3 s to run and the main clip its 0.5 s, so after 0.4
    // s only the main clip is left, and 0.2 s later it has ended too.
    source->UnPause();
    EXPECT_TRUE(backend->paused.empty());
    StepSeconds(0.4f);
    EXPECT_EQ(source->oneShotCount(), 0);
    EXPECT_TRUE(source->isPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(source->isPlaying());
}
