#pragma once
#include <cstdint>

namespace Platform {

class AudioClip;

// Where sound goes. A voice is one playing clip; ids of finished voices may be stale, and calls on them do
// nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // The voice, or -1 when it cannot play (the clip stays silent).
    virtual int64_t Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(int64_t voice, float volume) = 0;
    virtual void Stop(int64_t voice) = 0;
    // Holds a voice where it is, or lets it go on.
    virtual void SetPaused(int64_t voice, bool paused) {}
    virtual bool audible() const = 0;
};

// Accepts everything and plays nothing: headless runs, and machines without an audio device.
class SilentAudioBackend : public AudioBackend {
public:
    int64_t Play(const AudioClip&, float, bool) override { return ++lastVoice_; }
    void SetVolume(int64_t, float) override {}
    void Stop(int64_t) override {}
    bool audible() const override { return false; }

private:
    int64_t lastVoice_ = 0;
};

}  // namespace Platform
