/*
 * Generates sound effects and tunes as mono 16-bit samples. Tone and Noise compute one float per
 * sample, shape it with the envelope and convert it through ToSample, which clips. Melody strings
 * tones and rests together, Mix adds two results, and ToClip wraps the samples as a clip at
 * kSampleRate.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Platform::Synth {
namespace {

// All but the sine are straight pieces over one cycle; the triangle runs from -1 at phase 0
// through 0 at 0.25 to its peak of 1 at 0.5.
float Oscillator(Wave wave, float phase) {  // phase in [0, 1)
    switch (wave) {
        case Wave::Sine: return std::sin(2.0f * std::numbers::pi_v<float> * phase);
        case Wave::Square: return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle: return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Wave::Saw: return 2.0f * phase - 1.0f;
    }
    return 0.0f;
}

int16_t ToSample(float v) { return static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f); }

size_t FrameCount(float seconds) { return static_cast<size_t>(std::max(seconds, 0.0f) * kSampleRate); }

}  // namespace

// The release scales whatever level the earlier stages reached, so a short sound still fades to
// its end. With the defaults and length 0.1, t = 0.06 gives 0.7 * 0.04 / 0.08 = 0.35. A stage of
// zero length fails its comparison, so it is never divided by.
float Envelope::At(float t, float length) const {
    if (t < 0.0f || t >= length) return 0.0f;
    float level = sustain;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    const float untilEnd = length - t;
    if (untilEnd < release) level *= untilEnd / release;
    return level;
}

std::vector<int16_t> Tone(float frequency, float seconds, Wave wave, const Envelope& envelope, float volume,
                          float endFrequency) {
    const size_t n = FrameCount(seconds);
    std::vector<int16_t> out(n);
    float phase = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float f = endFrequency > 0.0f ? frequency + (endFrequency - frequency) * (t / seconds) : frequency;
        out[i] = ToSample(Oscillator(wave, phase) * envelope.At(t, seconds) * volume);
        // Phase is accumulated step by step so that a slide bends the pitch without jumps in the
        // wave, and it wraps to stay in the range Oscillator expects.
        phase = std::fmod(phase + f / kSampleRate, 1.0f);
    }
    return out;
}

std::vector<int16_t> Noise(float seconds, const Envelope& envelope, float volume, float smoothing, uint32_t seed) {
    const size_t n = FrameCount(seconds);
    std::vector<int16_t> out(n);
    std::minstd_rand rng(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    // Stopping at 0.99 keeps the gain below finite, about 14; at 1 its divisor would be zero.
    const float keep = std::clamp(smoothing, 0.0f, 0.99f);
    // A one-pole low-pass loses level as it smooths; scale back up so `volume` stays the rough peak.
    const float gain = 1.0f / std::sqrt((1.0f - keep) / (1.0f + keep));
    float filtered = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        filtered = keep * filtered + (1.0f - keep) * white(rng);
        const float t = static_cast<float>(i) / kSampleRate;
        out[i] = ToSample(filtered * gain * 0.5f * envelope.At(t, seconds) * volume);
    }
    return out;
}

std::vector<int16_t> Melody(std::span<const Note> notes, float beatsPerMinute, Wave wave, const Envelope& envelope,
                            float volume) {
    // At 120 beats per minute a beat is 0.5 s, so a half-beat note takes 11025 samples. The floor
    // of 1 avoids dividing by zero.
    const float beat = 60.0f / std::max(beatsPerMinute, 1.0f);
    std::vector<int16_t> out;
    for (const Note& note : notes) {
        const float seconds = note.beats * beat;
        if (note.frequency <= 0.0f) {
            out.resize(out.size() + FrameCount(seconds), 0);
            continue;
        }
        const std::vector<int16_t> tone = Tone(note.frequency, seconds, wave, envelope, volume);
        out.insert(out.end(), tone.begin(), tone.end());
    }
    return out;
}

std::vector<int16_t> Mix(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    std::vector<int16_t> out(std::max(a.size(), b.size()));
    for (size_t i = 0; i < out.size(); ++i) {
        // Added as int, so 30000 + 10000 reaches 40000 and is then clipped to 32767 instead of
        // wrapping.
        const int sum = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        out[i] = static_cast<int16_t>(std::clamp(sum, -32768, 32767));
    }
    return out;
}

// Twelve notes double the pitch: 57 gives 220 Hz and 81 gives 880 Hz.
float NoteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

AudioClipPtr ToClip(std::string name, std::vector<int16_t> samples) {
    return AudioClip::Create(std::move(name), std::move(samples), 1, kSampleRate);
}

}  // namespace Platform::Synth
