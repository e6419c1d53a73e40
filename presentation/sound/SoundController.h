#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <span>

#include "core/singleton/Singleton.h"
#include "game/flow/SoundEvents.h"
#include "game/flow/ViewEvents.h"
#include "model/profile/SettingsProfile.h"
#include "platform/audio/AudioClip.h"
#include "platform/loop/Routine.h"
#include "platform/scene/ObjRef.h"
#include "presentation/sound/SoundData.h"

namespace Platform {
class AudioSource;
}

namespace Doll {

// The game's audio: one source for short effects, one for music, and the clips of both by identifier. It plays
// what the rules raise (SoundEvent) and the music of what the player is looking at: the home theme between runs,
// the race theme while running, a mini-game's theme at a station, and the win or lose piece once at a run's end,
// after which the background music comes back. The switches silence a source at once.
class SoundController : public Tamsort::Core::Runtime::Singleton<SoundController> {
public:
    static constexpr Tamsort::Core::Runtime::SingletonAttribute kSingletonAttribute{"SoundController", true};

    // The level of the background music, and of what it returns at after a piece.
    static constexpr float kMusicVolume = 0.3f;
    // A cross-fade lowers the music to this over kFadeSeconds, changes the clip, and raises it over as long.
    static constexpr float kFadeDownVolume = 0.1f;
    static constexpr float kFadeSeconds = 1.0f;
    // How long a cross-fade waits for its clip to load before it gives up and lets the current music play on.
    static constexpr float kLoadWaitSeconds = 5.0f;
    // PlayOneShotEffect: full level for kEffectHoldSeconds, then down by kEffectFadePerSecond.
    static constexpr float kEffectHoldSeconds = 0.8f;
    static constexpr float kEffectFadePerSecond = 0.35f;
    // The same effect raised again sooner than this is not played again (a crowd shot on one red light).
    static constexpr float kRepeatGapSeconds = 0.06f;

    Platform::ObjRef<Platform::AudioSource> soundSource;
    Platform::ObjRef<Platform::AudioSource> musicSource;
    SoundData musicData;
    SoundData effectSoundData;

    bool IsSoundOn() const { return isSoundOn_; }
    bool IsMusicOn() const { return isMusicOn_; }
    bool IsVibrationOn() const { return isVibrationOn_; }
    void SetSoundOn(bool isOn);
    void SetMusicOn(bool isOn);
    void SetVibrationOn(bool isOn) { isVibrationOn_ = isOn; }
    // The player's saved switches; the controller takes them from the profile when it starts.
    void ApplySettings(const SettingsProfile& settings);

    // The effect source's volume becomes volumeScale and the clip plays once at volumeScale of it.
    void PlayOneShot(SoundType soundType, float volumeScale);
    void PlayOneShot(const Platform::AudioClipPtr& sound, float volumeScale);
    // One of `soundTypes` picked at random (nothing for none).
    void PlayOneShot(std::span<const SoundType> soundTypes) { PlayOneShot(1.0f, soundTypes); }
    void PlayOneShot(float volumeScale, std::span<const SoundType> soundTypes);
    // As PlayOneShot, then the effect source fades out after kEffectHoldSeconds.
    void PlayOneShotEffect(SoundType soundType, float volumeScale);
    void StopSound();

    // Plays a piece on the music source; when it ends, `finishedAction` runs, or without one the music that was
    // on before comes back (ChangeBackgroundMusic at kMusicVolume). A looping piece ends only with StopMusic.
    // A piece played over another's wait replaces it, and the music before the first comes back.
    void PlayMusic(SoundType soundType, bool isLoop, std::function<void()> finishedAction);
    void PlayMusic(SoundType soundType, std::function<void()> finishedAction) {
        PlayMusic(soundType, false, std::move(finishedAction));
    }
    void PlayMusic(const Platform::AudioClipPtr& clip, std::function<void()> finishedAction) {
        PlayMusic(clip, false, std::move(finishedAction));
    }
    void StopMusic();
    // Loads the clip if needed, then cross-fades the music source to it, looping. A change asked for while
    // another is under way replaces it; a clip that fails to load (or takes longer than kLoadWaitSeconds)
    // changes nothing.
    void ChangeBackgroundMusic(SoundType soundType, float volume, bool isLoop);
    void ChangeBackgroundMusic(const Platform::AudioClipPtr& audio, float volume, bool isLoop);
    bool IsChangingMusic() const { return Running(crossFade_); }
    bool IsWaitingForMusicEnd() const { return Running(pieceWait_); }

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    void PlayMusic(const Platform::AudioClipPtr& clip, bool isLoop, std::function<void()> finishedAction);
    static bool Running(Platform::RoutineHandle routine);
    bool CanPlayEffect() const;
    bool CanPlayMusic() const;
    Platform::Routine FadeOutEffect();
    Platform::Routine WaitMusicEnd(Platform::AudioClipPtr previous, std::function<void()> finishedAction);
    Platform::Routine CrossFade(Platform::AudioClipPtr clip, float volume);
    Platform::Routine Fade(float volume, float seconds);

    void BackgroundOfScreen(SoundType soundType);
    void OnSound(const SoundEvent& e);
    void OnCamera(const CameraStateEvent& e);
    void OnRunResult(const RunResultEvent& e);

    bool isSoundOn_ = true;
    bool isMusicOn_ = true;
    bool isVibrationOn_ = false;
    Platform::RoutineHandle effectFade_;
    Platform::RoutineHandle pieceWait_;
    Platform::RoutineHandle crossFade_;
    Platform::AudioClipPtr background_;      // the music last asked for as the background, heard or not
    Platform::AudioClipPtr pieceReturnsTo_;  // the background music a piece gives way back to
    float lastPlayed_[kSoundTypes] = {};
    // The sound's own draws: the game's random sequence stays the game's, heard or not.
    std::minstd_rand pick_{7};
};

}  // namespace Doll
