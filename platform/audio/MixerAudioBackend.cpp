/*
 * Plays clips through SDL2_mixer and hands out voice ids that callers later use to change volume,
 * pause or stop. Open must succeed first, since Play answers -1 until then. Play fetches or builds
 * the clip's converted chunk, starts it on a free channel and packs the channel with its play
 * count into the id. The other calls resolve that id through ChannelOf and do nothing once the
 * channel has been reused.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/util/Log.h"

namespace Platform {
namespace {

// Must not exceed 256, as a voice id keeps its channel in the low 8 bits: the second play on
// channel 3 is (2 << 8) | 3 = 515.
constexpr int kChannels = 32;

// A voice is its channel with the channel's play count, so a stale voice never touches a reused channel.
int64_t MakeVoice(int channel, uint32_t generation) { return (static_cast<int64_t>(generation) << 8) | channel; }

// Whether the kernel lists a sound card (a machine without one can still play through a sound server).
bool HasSoundCard() {
    // A missing or empty list fails the read and so counts as no card.
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    return std::getline(cards, line) && line.find("no soundcards") == std::string::npos;
}

}  // namespace

// Channels halt before their chunks are freed, since the mixer reads the samples while playing.
// The sample bytes themselves belong to chunks_ and go with it afterwards.
MixerAudioBackend::~MixerAudioBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [id, converted] : chunks_) Mix_FreeChunk(converted->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open() {
    if (!SDL_getenv("SDL_AUDIODRIVER") && !HasSoundCard()) {
        // ALSA without a card (and sndio over it) writes its failure to standard error; the other drivers (a
        // sound server) are tried quietly. SDL reads this hint as a list to try in turn.
        std::string drivers;
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
            const std::string name = SDL_GetAudioDriver(i);
            if (name == "alsa" || name == "sndio" || name == "disk" || name == "dummy") continue;
            drivers += (drivers.empty() ? "" : ",") + name;
        }
        if (drivers.empty()) return false;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may settle on another rate or channel count than was asked for, so clips are
    // converted to what is read back here.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(kChannels);
    channelGeneration_.assign(kChannels, 0);
    open_ = true;
    return true;
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second->chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()), clip.frequency(), format_,
                          static_cast<Uint8>(channels_), frequency_) < 0)
        return nullptr;
    auto converted = std::make_unique<Converted>();
    const size_t inBytes = clip.samples().size() * sizeof(int16_t);
    cvt.len = static_cast<int>(inBytes);
    // SDL converts in place, so the buffer needs room for the largest intermediate size: mono at
    // 22050 Hz grows fourfold on its way to stereo at 44100 Hz.
    converted->bytes.resize(inBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(converted->bytes.data(), clip.samples().data(), inBytes);
    cvt.buf = converted->bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    // Trimmed before the chunk is made, because the chunk points into these bytes instead of
    // copying them; they must not be resized afterwards.
    converted->bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    converted->chunk = Mix_QuickLoad_RAW(converted->bytes.data(), static_cast<Uint32>(converted->bytes.size()));
    Mix_Chunk* chunk = converted->chunk;
    chunks_.emplace(clip.id(), std::move(converted));
    return chunk;
}

// Answers -1 for a stale id: 515 stops matching once channel 3 starts its third play.
int MixerAudioBackend::ChannelOf(int64_t voice) const {
    if (voice < 0) return -1;
    const int channel = static_cast<int>(voice & 0xFF);
    if (channel >= kChannels || channelGeneration_[channel] != static_cast<uint32_t>(voice >> 8)) return -1;
    return channel;
}

int64_t MixerAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    if (!open_ || clip.samples().empty()) return -1;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    // A channel keeps the volume of its previous sound, so each play sets its own; 0.5 becomes 64
    // of 128.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    return MakeVoice(channel, ++channelGeneration_[channel]);
}

void MixerAudioBackend::SetVolume(int64_t voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void MixerAudioBackend::Stop(int64_t voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetPaused(int64_t voice, bool paused) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        if (paused)
            Mix_Pause(channel);
        else
            Mix_Resume(channel);
    }
}

}  // namespace Platform
