/*
 * Plays clips through the back-end and keeps its own clock for each voice. Play replaces the
 * single main voice, while one-shots pile up beside it. Update advances the clocks by unscaled
 * time and drops voices that have run their length, without asking the back-end whether they
 * ended.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"

namespace Platform {
namespace {

// The current engine's back-end, or a silent one when there is no audio system.
AudioBackend& Backend() {
    if (AudioSystem* system = Engine::FindCurrent<AudioSystem>()) return system->backend();
    static SilentAudioBackend silent;
    return silent;
}

}  // namespace

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    AudioBackend& backend = Backend();
    if (main_.active) backend.SetVolume(main_.id, Level(main_));
    for (const Voice& v1 : oneShots_) backend.SetVolume(v1.id, Level(v1));
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    AudioBackend& backend = Backend();
    if (main_.active) backend.Stop(main_.id);
    // Cleared before the clip is checked, so a Play that cannot start leaves the main voice silent
    // instead of keeping the old one.
    main_ = {};
    if (!clip || !clip->LoadAudioData() || clip->length() <= 0.0f) return;
    main_.length = clip->length();
    main_.loop = loop;
    main_.active = true;
    main_.id = StartVoice(*clip, Level(main_), loop);
}

int64_t AudioSource::StartVoice(const AudioClip& clip, float level, bool loop) {
    AudioBackend& backend = Backend();
    const int64_t voice = backend.Play(clip, level, loop);
    // A voice started while the source is paused is held at once, and SetPaused(false) later
    // releases it with the others.
    if (paused_) backend.SetPaused(voice, true);
    return voice;
}

void AudioSource::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    AudioBackend& backend = Backend();
    if (main_.active) backend.SetPaused(main_.id, paused);
    for (const Voice& v : oneShots_) backend.SetPaused(v.id, paused);
}

void AudioSource::Stop() {
    if (main_.active) Backend().Stop(main_.id);
    main_ = {};
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || !oneShot || !oneShot->LoadAudioData() || oneShot->length() <= 0.0f) return;
    Voice v;
    v.length = oneShot->length();
    v.scale = std::max(volumeScale, 0.0f);
    v.active = true;
    v.id = StartVoice(*oneShot, Level(v), false);
    oneShots_.push_back(v);
}

void AudioSource::Advance(float dt) {
    if (paused_) return;
    if (main_.active) {
        main_.time += dt;
        if (main_.time >= main_.length) {
            if (main_.loop)
                main_.time = std::fmod(main_.time, main_.length);
            else
                main_ = {};
        }
    }
    for (Voice& v : oneShots_) v.time += dt;
    std::erase_if(oneShots_, [](const Voice& v) { return v.time >= v.length; });
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }

// paused_ is left as it is, so a source disabled while paused starts its next voices held.
void AudioSource::OnDisable() {
    AudioBackend& backend = Backend();
    Stop();
    for (const Voice& v : oneShots_) backend.Stop(v.id);
    oneShots_.clear();
}

}  // namespace Platform
