/*
 * Turns game events into sound through two audio sources, one for effects and one for music. Sound
 * events pass a repeat check and become one-shots; camera states choose the background music, and
 * a run's result plays a piece over it. Three routine handles track the effect fade, the wait for
 * a piece to end and the music cross-fade, and a new request stops the routine it replaces before
 * starting its own. Init must come first, since it creates the sources and fills the clip lists
 * the other methods use. The wanted background is remembered even while music is off, so switching
 * it on can restore it.
 */
#include "presentation/sound/SoundController.h"

#include <algorithm>
#include <utility>

#include "core/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/util/Log.h"
#include "presentation/sound/SoundBank.h"

namespace Doll {

using Platform::AudioClipPtr;
using Platform::AudioDataLoadState;
using Tamsort::Core::Runtime::EventManager;

namespace {

// Each source sits on a child object of its own, so one can be disabled, stopped or faded without
// touching the other.
Platform::AudioSource* MakeSource(Platform::Transform& parent, const char* name) {
    Platform::GameObject* g = Platform::GameObject::Create(name);
    g->transform().SetParent(&parent, false);
    return g->AddComponent<Platform::AudioSource>();
}

}  // namespace

// Asks the scheduler instead of trusting the handle: a handle stays set after its routine
// finishes, so being non-empty does not mean it is still running.
bool SoundController::Running(Platform::RoutineHandle routine) {
    return routine && Platform::World::Current().routines().IsRunning(routine);
}

void SoundController::Init() {
    soundSource = MakeSource(transform(), "SoundSource");
    musicSource = MakeSource(transform(), "MusicSource");
    effectSoundData = SoundBank::Effects();
    musicData = SoundBank::Music();
    // Starting one gap in the past lets an effect play even at time 0: 0 - (-0.06) = 0.06, which
    // is not below the gap. Zeros would swallow effects raised in the first 0.06 s.
    std::fill(std::begin(lastPlayed_), std::end(lastPlayed_), -kRepeatGapSeconds);
    EventManager& bus = EventManager::Instance();
    bus.AddListener<SoundEvent, SoundController>(this, &SoundController::OnSound);
    bus.AddListener<CameraStateEvent, SoundController>(this, &SoundController::OnCamera);
    bus.AddListener<RunResultEvent, SoundController>(this, &SoundController::OnRunResult);
}

void SoundController::Start() {
    // Without a game manager or a profile the switches keep their defaults: sound and music on,
    // vibration off.
    const GameManager* game = GameManager::Instance();
    if (game && game->PlayerProfile) ApplySettings(game->PlayerProfile->SettingsProfile);
}

void SoundController::ApplySettings(const SettingsProfile& settings) {
    SetSoundOn(settings.isSoundOn);
    SetMusicOn(settings.isMusicOn);
    SetVibrationOn(settings.isVibrationOn);
}

void SoundController::OnDestroy() {
    // Mirrors the three registrations in Init; a listener added there needs its removal here, or
    // the bus would keep calling a destroyed controller.
    EventManager& bus = EventManager::Instance();
    bus.RemoveListener<SoundEvent, SoundController>(this, &SoundController::OnSound);
    bus.RemoveListener<CameraStateEvent, SoundController>(this, &SoundController::OnCamera);
    bus.RemoveListener<RunResultEvent, SoundController>(this, &SoundController::OnRunResult);
}

void SoundController::SetSoundOn(bool isOn) {
    isSoundOn_ = isOn;
    if (Platform::AudioSource* source = soundSource.Get()) source->SetEnabled(isOn);
}

void SoundController::SetMusicOn(bool isOn) {
    // Setting the same value again must not restart the cross-fade of music that is already
    // playing.
    if (isMusicOn_ == isOn) return;
    isMusicOn_ = isOn;
    Platform::AudioSource* source = musicSource.Get();
    if (!source) return;
    // Enabled before the music is asked for again, because ChangeBackgroundMusic starts nothing on
    // a disabled source.
    source->SetEnabled(isOn);
    // Switched back on, the music of the screen comes back.
    if (isOn && background_) ChangeBackgroundMusic(background_, kMusicVolume, true);
}

bool SoundController::CanPlayEffect() const {
    const Platform::AudioSource* source = soundSource.Get();
    return source && source->isActiveAndEnabled();
}

bool SoundController::CanPlayMusic() const {
    const Platform::AudioSource* source = musicSource.Get();
    return source && source->isActiveAndEnabled();
}

// ---- Effects -------------------------------------------------------------------------------------------------

void SoundController::PlayOneShot(SoundType soundType, float volumeScale) {
    if (!CanPlayEffect() || !isSoundOn_) return;
    PlayOneShot(effectSoundData.GetSound(soundType), volumeScale);
}

void SoundController::PlayOneShot(const AudioClipPtr& sound, float volumeScale) {
    if (!CanPlayEffect() || !sound) return;
    soundSource->SetVolume(volumeScale);
    soundSource->PlayOneShot(sound, volumeScale);
}

void SoundController::PlayOneShot(float volumeScale, std::span<const SoundType> soundTypes) {
    if (soundTypes.empty()) return;
    // Both bounds are inclusive, hence size - 1; the check above keeps an empty list from wrapping
    // that around to a huge number.
    std::uniform_int_distribution<size_t> any(0, soundTypes.size() - 1);
    PlayOneShot(soundTypes[any(pick_)], volumeScale);
}

void SoundController::PlayOneShotEffect(SoundType soundType, float volumeScale) {
    if (!CanPlayEffect()) return;
    const AudioClipPtr clip = effectSoundData.GetSound(soundType);
    if (!clip) return;
    soundSource->SetVolume(volumeScale);
    // Two fades at once would lower the volume twice as fast, and an old one could cut into the
    // new effect's hold.
    if (Running(effectFade_)) StopCoroutine(effectFade_);
    effectFade_ = StartCoroutine(FadeOutEffect());
    soundSource->PlayOneShot(clip, volumeScale);
}

Platform::Routine SoundController::FadeOutEffect() {
    co_await Platform::WaitForSecondsRealtime{kEffectHoldSeconds};
    // From a volume of 1 the fall takes 1 / 0.35, about 2.9 s, after the 0.8 s hold. The source is
    // checked again on each pass because it may be gone after a frame's wait.
    while (soundSource && soundSource->volume() > 0.0f) {
        soundSource->SetVolume(soundSource->volume() - kEffectFadePerSecond * Platform::Time::unscaledDeltaTime());
        co_await Platform::NextFrame{};
    }
}

void SoundController::StopSound() {
    if (Platform::AudioSource* source = soundSource.Get()) source->Stop();
}

// ---- Music ---------------------------------------------------------------------------------------------------

void SoundController::PlayMusic(SoundType soundType, bool isLoop, std::function<void()> finishedAction) {
    if (!CanPlayMusic()) return;
    PlayMusic(musicData.GetSound(soundType), isLoop, std::move(finishedAction));
}

void SoundController::PlayMusic(const AudioClipPtr& clip, bool isLoop, std::function<void()> finishedAction) {
    if (!CanPlayMusic() || !clip) return;
    // One piece waits at a time; a piece over another's wait gives way to the music that was on before both.
    if (IsWaitingForMusicEnd())
        StopCoroutine(pieceWait_);
    else
        pieceReturnsTo_ = musicSource->clip;
    // The member stays set during the wait so that another piece can inherit it: with the race
    // theme on, piece A and then piece B over it return to the race theme, not to A.
    Platform::AudioClipPtr previous = pieceReturnsTo_;
    musicSource->clip = clip;
    musicSource->loop = isLoop;
    musicSource->Play();
    pieceWait_ = StartCoroutine(WaitMusicEnd(std::move(previous), std::move(finishedAction)));
}

Platform::Routine SoundController::WaitMusicEnd(AudioClipPtr previous, std::function<void()> finishedAction) {
    // Also ends if the source is gone, so the routine cannot wait forever on it.
    co_await Platform::WaitWhile{[this] { return musicSource && musicSource->isPlaying(); }};
    pieceWait_ = {};  // done waiting: what follows must not stop this routine as a wait still pending
    pieceReturnsTo_.reset();
    if (finishedAction)
        finishedAction();
    else
        ChangeBackgroundMusic(previous, kMusicVolume, true);
}

void SoundController::StopMusic() {
    // A piece being waited for ends here too, so its wait then goes on to the finished action or
    // the return of the background.
    if (Platform::AudioSource* source = musicSource.Get()) source->Stop();
}

void SoundController::ChangeBackgroundMusic(SoundType soundType, float volume, bool isLoop) {
    if (!CanPlayMusic()) return;
    ChangeBackgroundMusic(musicData.GetSound(soundType), volume, isLoop);
}

void SoundController::ChangeBackgroundMusic(const AudioClipPtr& audio, float volume, bool) {
    if (!audio) return;
    // Recorded before the check below, so a screen entered with music off still gets its own theme
    // when music is switched on.
    background_ = audio;
    if (!CanPlayMusic()) return;
    // The new background replaces whatever a piece was to give way to, and any change still under way.
    if (IsWaitingForMusicEnd()) StopCoroutine(pieceWait_);
    pieceReturnsTo_.reset();
    if (IsChangingMusic()) StopCoroutine(crossFade_);
    // A failed clip gets another try each time it is asked for; one that is loading or loaded is
    // left alone.
    if (audio->loadState() == AudioDataLoadState::Unloaded || audio->loadState() == AudioDataLoadState::Failed)
        audio->LoadAudioData();
    crossFade_ = StartCoroutine(CrossFade(audio, volume));
}

// Takes the clip by value: the routine outlives the call that started it, so a reference could
// dangle.
Platform::Routine SoundController::CrossFade(AudioClipPtr clip, float volume) {
    for (float waited = 0.0f; clip->loadState() == AudioDataLoadState::Loading && waited < kLoadWaitSeconds;
         waited += Platform::Time::unscaledDeltaTime())
        co_await Platform::NextFrame{};
    // Reached with a failed clip or one still loading after the wait. The source has not been
    // touched yet, so leaving here changes nothing that is heard.
    if (clip->loadState() != AudioDataLoadState::Loaded) {
        Platform::Log::Warning("Music '" + clip->name() + "' did not load; the music playing goes on");
        co_return;
    }
    // Set before the fade, so the outgoing clip does not run out while it is being lowered.
    musicSource->loop = true;
    co_await Fade(kFadeDownVolume, kFadeSeconds);
    musicSource->clip = clip;
    musicSource->Play();
    co_await Fade(volume, kFadeSeconds);
}

// Real time: the music fades behind a stopped game (the lose panel) as anywhere else.
Platform::Routine SoundController::Fade(float volume, float seconds) {
    // Starts from the present level, so a fade that replaces an unfinished one does not jump. From
    // 0.3 to 0.1 over 1 s, the level at 0.5 s is 0.3 - 0.2 * 0.5 = 0.2; the min keeps a long last
    // frame from overshooting.
    const float from = musicSource->volume();
    for (float t = 0.0f; t < seconds;) {
        co_await Platform::NextFrame{};
        t += Platform::Time::unscaledDeltaTime();
        if (musicSource) musicSource->SetVolume(from + (volume - from) * std::min(t / seconds, 1.0f));
    }
}

// ---- What the game raises --------------------------------------------------------------------------------------

void SoundController::OnSound(const SoundEvent& e) {
    const auto index = static_cast<int32_t>(e.type);
    if (index < 0 || index >= kSoundTypes) return;
    const float now = Platform::Time::unscaledTime();
    float& last = lastPlayed_[index];
    // Dropped repeats do not move the time on, so a steady stream is thinned, not silenced: raised
    // at 0, 0.05 and 0.10 s, an effect plays at 0 and 0.10.
    if (now - last < kRepeatGapSeconds) return;
    last = now;
    PlayOneShot(e.type, 1.0f);
}

void SoundController::BackgroundOfScreen(SoundType soundType) {
    // While a piece is being waited for, even the same screen asks for its music again, which ends
    // the wait and fades the piece out.
    const AudioClipPtr clip = musicData.GetSound(soundType);
    // Back on the same screen (the race after a revive or a mini-game) the music goes on where it is.
    if (clip == background_ && !IsWaitingForMusicEnd()) return;
    ChangeBackgroundMusic(clip, kMusicVolume, true);
}

void SoundController::OnCamera(const CameraStateEvent& e) {
    switch (e.state) {
        case CameraState::Home: BackgroundOfScreen(SoundType::musicHome); break;
        case CameraState::Running: BackgroundOfScreen(SoundType::musicRace); break;
        case CameraState::Cake: BackgroundOfScreen(SoundType::musicMiniGame); break;
        default: break;
    }
}

void SoundController::OnRunResult(const RunResultEvent& e) {
    // The null action makes WaitMusicEnd bring back the background once the piece is over.
    PlayMusic(e.win ? SoundType::win : SoundType::lose, nullptr);
}

void SoundController::OnApplicationPause(bool paused) {
    // Paused rather than stopped, so both sources can resume where they were.
    for (Platform::AudioSource* source : {soundSource.Get(), musicSource.Get()}) {
        if (!source) continue;
        if (paused)
            source->Pause();
        else
            source->UnPause();
    }
}

}  // namespace Doll
