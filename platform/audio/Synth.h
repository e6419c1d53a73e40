#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Platform::Synth {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Saw };

// Attack, decay and release in seconds; sustain is the level held between decay and release.
struct Envelope {
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.08f;
    // The level at `t` seconds into a sound of `length` seconds (the release ends at `length`).
    float At(float t, float length) const;
};

struct Note {
    float frequency;  // Hz; 0 is a rest
    float beats;
};

// Mono 16-bit samples at kSampleRate. Volume is the peak in [0, 1].
std::vector<int16_t> Tone(float frequency, float seconds, Wave wave, const Envelope& envelope, float volume = 0.8f,
                          float endFrequency = 0.0f /* a slide to this pitch; 0 keeps it */);
// Filtered white noise: smoothing 0 is harsh hiss, near 1 a dull rumble. The same seed gives the same sound.
std::vector<int16_t> Noise(float seconds, const Envelope& envelope, float volume = 0.6f, float smoothing = 0.5f,
                           uint32_t seed = 1);
std::vector<int16_t> Melody(std::span<const Note> notes, float beatsPerMinute, Wave wave, const Envelope& envelope,
                            float volume = 0.6f);
// Sums two sounds (the longer one's length), clipped to the 16-bit range.
std::vector<int16_t> Mix(const std::vector<int16_t>& a, const std::vector<int16_t>& b);
// Equal temperament: 69 is A4 at 440 Hz.
float NoteFrequency(int midiNote);

AudioClipPtr ToClip(std::string name, std::vector<int16_t> samples);

}  // namespace Platform::Synth
