#pragma once
#include <cstdint>
#include <map>
#include <set>

#include "platform/audio/AudioBackend.h"

namespace DollTest {

// An audio back-end that remembers the level each live voice was last asked to play at, and which are paused.
class RecordingBackend : public Platform::AudioBackend {
public:
    int64_t Play(const Platform::AudioClip&, float volume, bool) override {
        volumes[++last] = volume;
        return last;
    }
    void SetVolume(int64_t voice, float volume) override { volumes[voice] = volume; }
    void Stop(int64_t voice) override {
        volumes.erase(voice);
        paused.erase(voice);
    }
    void SetPaused(int64_t voice, bool on) override {
        if (on)
            paused.insert(voice);
        else
            paused.erase(voice);
    }
    bool audible() const override { return true; }

    std::map<int64_t, float> volumes;
    std::set<int64_t> paused;
    int64_t last = 0;
};

}  // namespace DollTest
