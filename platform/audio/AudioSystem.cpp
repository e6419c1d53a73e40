/*
 * Settles the sound back-end at construction: the mixer is kept only if its device opens, and
 * otherwise a silent one is installed, so callers need no null check.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/MixerAudioBackend.h"
#include "platform/util/Log.h"

namespace Platform {

AudioSystem::AudioSystem(bool useDevice) {
    if (useDevice) {
        auto mixer = std::make_unique<MixerAudioBackend>();
        if (mixer->Open()) {
            backend_ = std::move(mixer);
            return;
        }
        Log::Info("No audio device; playing silently");
    }
    backend_ = std::make_unique<SilentAudioBackend>();
}

AudioSystem::~AudioSystem() = default;

}  // namespace Platform
