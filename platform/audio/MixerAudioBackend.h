#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace Platform {

// SDL2_mixer on the default audio device. Each clip is converted to the device's format once and kept.
class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend() = default;
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // False when no device can be opened.
    bool Open();

    int64_t Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(int64_t voice, float volume) override;
    void Stop(int64_t voice) override;
    void SetPaused(int64_t voice, bool paused) override;
    bool audible() const override { return open_; }

private:
    struct Converted {
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelOf(int64_t voice) const;

    bool open_ = false;
    int frequency_ = 44100;
    uint16_t format_ = 0;
    int channels_ = 2;
    std::unordered_map<uint64_t, std::unique_ptr<Converted>> chunks_;
    std::vector<uint32_t> channelGeneration_;
};

}  // namespace Platform
