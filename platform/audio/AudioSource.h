#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/util/LiveList.h"

namespace Platform {

// Plays clips at its volume. Play runs `clip` (looping or once) and is what isPlaying reports; PlayOneShot
// layers extra clips over it, each scaled by its own factor and by the source's volume, which keeps
// applying while they play. Playback time is tracked here in real time, so isPlaying means the same with
// or without an audio device. Disabling the source stops everything.
class AudioSource : public Component, public LiveList<AudioSource> {
public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    float volume() const { return volume_; }
    void SetVolume(float v);

    // Loads the clip first when it is not loaded; a clip that fails to load plays nothing.
    void Play();
    void Stop();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    // A paused source holds every clip where it is (they still count as playing) until UnPause; Play, Stop and
    // PlayOneShot work as ever meanwhile, and what they start waits paused too.
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    bool isPaused() const { return paused_; }
    bool isPlaying() const { return main_.active; }
    // Seconds into the main clip.
    float time() const { return main_.time; }
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // Advances playback by dt real seconds (Update does this each frame).
    void Advance(float dt);

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    struct Voice {
        int64_t id = -1;
        float time = 0.0f;
        float length = 0.0f;
        float scale = 1.0f;
        bool loop = false;
        bool active = false;
    };
    float Level(const Voice& v) const { return mute ? 0.0f : volume_ * v.scale; }
    void SetPaused(bool paused);
    int64_t StartVoice(const AudioClip& clip, float level, bool loop);

    float volume_ = 1.0f;
    bool paused_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace Platform
