#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

// Sound as 16-bit PCM (channels interleaved) at a sample rate. A clip made with a loader holds no data
// until LoadAudioData runs it, as a streamed clip of the engine starts unloaded.
class AudioClip {
public:
    using Samples = std::vector<int16_t>;
    using Loader = std::function<std::optional<Samples>()>;

    static std::shared_ptr<AudioClip> Create(std::string name, Samples samples, int channels = 1,
                                             int frequency = 44100);
    static std::shared_ptr<AudioClip> CreateDeferred(std::string name, Loader loader, int channels = 1,
                                                     int frequency = 44100);

    AudioClip(std::string name, int channels, int frequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    const Samples& samples() const { return samples_; }
    size_t frames() const { return channels_ > 0 ? samples_.size() / static_cast<size_t>(channels_) : 0; }
    // Seconds of sound; 0 while not loaded.
    float length() const;
    AudioDataLoadState loadState() const { return state_; }
    // Runs the loader (once it has succeeded, again only after an unload). False when it fails.
    bool LoadAudioData();
    void UnloadAudioData();
    // Never reused, so a back-end can cache its converted copy under it.
    uint64_t id() const { return id_; }

private:
    std::string name_;
    int channels_;
    int frequency_;
    Samples samples_;
    Loader loader_;
    AudioDataLoadState state_ = AudioDataLoadState::Unloaded;
    uint64_t id_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace Platform
