/*
 * Holds a clip's samples with a load state. Create takes samples and starts loaded for good, while
 * CreateDeferred starts empty until LoadAudioData runs its loader, and can be unloaded and loaded
 * again.
 */
#include "platform/audio/AudioClip.h"

#include "platform/util/Log.h"

namespace Platform {
namespace {

uint64_t g_nextClipId = 0;

}  // namespace

// Channels below 1 become 1 and a frequency below 1 becomes 44100, so length() never divides by
// zero. Ids start at 1.
AudioClip::AudioClip(std::string name, int channels, int frequency)
    : name_(std::move(name)), channels_(channels < 1 ? 1 : channels), frequency_(frequency < 1 ? 44100 : frequency),
      id_(++g_nextClipId) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, Samples samples, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>(std::move(name), channels, frequency);
    clip->samples_ = std::move(samples);
    clip->state_ = AudioDataLoadState::Loaded;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateDeferred(std::string name, Loader loader, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>(std::move(name), channels, frequency);
    clip->loader_ = std::move(loader);
    return clip;
}

float AudioClip::length() const {
    if (state_ != AudioDataLoadState::Loaded) return 0.0f;
    return static_cast<float>(frames()) / static_cast<float>(frequency_);
}

// Only Loaded returns early, so a clip whose loader failed tries again on the next call.
bool AudioClip::LoadAudioData() {
    if (state_ == AudioDataLoadState::Loaded) return true;
    if (!loader_) {
        state_ = AudioDataLoadState::Failed;
        return false;
    }
    state_ = AudioDataLoadState::Loading;
    std::optional<Samples> data = loader_();
    if (!data) {
        Log::Error("Audio clip '" + name_ + "' failed to load");
        state_ = AudioDataLoadState::Failed;
        return false;
    }
    samples_ = std::move(*data);
    state_ = AudioDataLoadState::Loaded;
    return true;
}

void AudioClip::UnloadAudioData() {
    if (!loader_) return;  // a clip made from samples has nothing to load them back from
    samples_.clear();
    samples_.shrink_to_fit();
    state_ = AudioDataLoadState::Unloaded;
}

}  // namespace Platform
