#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/loop/EngineSystem.h"

namespace Platform {

// Owns the sound back-end: SDL2_mixer when a device opens, else silence (headless runs and machines without
// sound, which is not an error).
class AudioSystem : public EngineSystem {
public:
    explicit AudioSystem(bool useDevice);
    // A given back-end (tests listen to what the sources ask of it).
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }
    bool audible() const { return backend_->audible(); }

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace Platform
