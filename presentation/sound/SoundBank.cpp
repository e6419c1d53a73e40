/*
 * Builds the game's clips from code: small recipes layer tones and noise, or play a list of notes
 * over a bass line, and return raw samples. Two tables pair sound types with these recipes, and
 * Collection turns a table into a SoundData indexed by type. Building a table synthesizes nothing;
 * a clip holds on to its recipe and runs it later. The recipes take no arguments and keep no
 * state, so a plain function pointer can stand for each. A new sound needs a recipe and an entry
 * in the table it will be looked up in.
 */
#include "presentation/sound/SoundBank.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/audio/Synth.h"

namespace Doll::SoundBank {
namespace {

using Platform::Synth::Envelope;
using Platform::Synth::Melody;
using Platform::Synth::Mix;
using Platform::Synth::Noise;
using Platform::Synth::Note;
using Platform::Synth::Tone;
using Platform::Synth::Wave;
using Samples = std::vector<int16_t>;

// A short percussive envelope: an instant attack, a quick fall to `sustain`, a release of `release` seconds.
Envelope Hit(float decay, float sustain, float release) { return {0.002f, decay, sustain, release}; }

// Folds the parts together with the two-input Mix, starting from an empty buffer: three parts
// become Mix(Mix(Mix(empty, a), b), c). An empty list gives empty samples.
Samples MixAll(std::initializer_list<Samples> parts) {
    Samples out;
    for (const Samples& part : parts) out = Mix(out, part);
    return out;
}

// Notes by MIDI number (0 is a rest) and length in beats.
std::vector<Note> Notes(std::initializer_list<std::pair<int, float>> notes) {
    // A rest stays in the list as a note of frequency 0 instead of being dropped, because its
    // beats still have to pass. Without the {0, 0.5f} in Win, the notes after it would come half a
    // beat early against the bass.
    std::vector<Note> out;
    for (const auto& [midi, beats] : notes)
        out.push_back({midi > 0 ? Platform::Synth::NoteFrequency(midi) : 0.0f, beats});
    return out;
}

// A tune over a bass line, both `bpm`; they should last the same number of beats so the piece loops cleanly.
Samples Tune(std::initializer_list<std::pair<int, float>> lead, std::initializer_list<std::pair<int, float>> bass,
             float bpm, Wave leadWave, float leadVolume, float bassVolume) {
    // Both lines share one bpm, so equal sums of beats end together: Win has 9 beats of lead and 3
    // + 2 + 4 = 9 of bass, about 1.93 s at 280 beats a minute.
    const std::vector<Note> top = Notes(lead), bottom = Notes(bass);
    // The lead falls faster and further than the bass (in 0.12 s to 0.55, against 0.2 s to 0.7),
    // so its notes stand out over a steadier line.
    const Envelope pluck{0.01f, 0.12f, 0.55f, 0.06f};
    const Envelope soft{0.02f, 0.2f, 0.7f, 0.08f};
    return Mix(Melody(top, bpm, leadWave, pluck, leadVolume), Melody(bottom, bpm, Wave::Triangle, soft, bassVolume));
}

Samples Glass() {
    return MixAll({Noise(0.55f, Hit(0.12f, 0.25f, 0.3f), 0.75f, 0.02f, 21),
                   Tone(2600.0f, 0.35f, Wave::Sine, Hit(0.05f, 0.3f, 0.2f), 0.25f, 1900.0f),
                   Tone(3900.0f, 0.25f, Wave::Sine, Hit(0.04f, 0.2f, 0.15f), 0.18f, 3100.0f)});
}

Samples Push() {
    // The noise takes 0.02 s to rise, ten times the attack of Hit, so it swells in behind the
    // tone's immediate strike.
    return Mix(Noise(0.2f, {0.02f, 0.08f, 0.3f, 0.08f}, 0.55f, 0.75f, 5),
               Tone(140.0f, 0.16f, Wave::Sine, Hit(0.06f, 0.3f, 0.06f), 0.6f, 60.0f));
}

Samples CookieCrumb() { return Noise(0.05f, {0.001f, 0.02f, 0.2f, 0.02f}, 0.45f, 0.15f, 7); }

Samples CookieSnap() {
    // The envelopes are written out because Hit fixes the attack at 0.002 s and the snap uses
    // 0.001 s.
    return Mix(Noise(0.18f, {0.001f, 0.06f, 0.3f, 0.1f}, 0.7f, 0.5f, 9),
               Tone(160.0f, 0.18f, Wave::Triangle, {0.001f, 0.08f, 0.2f, 0.08f}, 0.5f, 70.0f));
}

Samples Footstep() {
    return Mix(Noise(0.07f, Hit(0.03f, 0.15f, 0.03f), 0.35f, 0.85f, 11),
               Tone(95.0f, 0.06f, Wave::Sine, Hit(0.03f, 0.2f, 0.02f), 0.25f, 70.0f));
}

// The doll's song while she faces away: a bright music-box tune, about as long as green light.
Samples DollSong() {
    // A beat at 240 a minute lasts 0.25 s, so the 14 beats of lead take 3.5 s and the 16 of bass
    // take 4 s.
    return Tune({{76, 1},
                 {76, 1},
                 {79, 1},
                 {76, 0.5f},
                 {74, 0.5f},
                 {72, 1},
                 {74, 1},
                 {76, 2},
                 {79, 1},
                 {81, 0.5f},
                 {79, 0.5f},
                 {76, 1},
                 {74, 1},
                 {72, 2}},
                {{48, 4}, {43, 4}, {45, 4}, {43, 4}}, 240.0f, Wave::Sine, 0.45f, 0.2f);
}

// Her head turning: a geared whir that winds down.
Samples DollTurn() {
    // Tone and noise share attack, decay and release, so they rise and die away as one sound.
    return Mix(Tone(210.0f, 0.6f, Wave::Saw, {0.05f, 0.2f, 0.6f, 0.2f}, 0.18f, 120.0f),
               Noise(0.6f, {0.05f, 0.2f, 0.5f, 0.2f}, 0.25f, 0.6f, 13));
}

Samples Shot() {
    return MixAll({Noise(0.3f, Hit(0.04f, 0.2f, 0.2f), 0.8f, 0.2f, 17),
                   Tone(1500.0f, 0.16f, Wave::Square, Hit(0.05f, 0.3f, 0.08f), 0.18f, 240.0f),
                   Tone(90.0f, 0.25f, Wave::Sine, Hit(0.08f, 0.3f, 0.12f), 0.6f, 40.0f)});
}

Samples Saw() {
    // Wave::Saw is the waveform; the bare name Saw is this function, which Effects pairs with
    // SoundType::saw.
    return MixAll({Tone(190.0f, 0.45f, Wave::Saw, {0.01f, 0.1f, 0.7f, 0.15f}, 0.22f, 170.0f),
                   Tone(380.0f, 0.45f, Wave::Square, {0.01f, 0.1f, 0.5f, 0.15f}, 0.08f, 330.0f),
                   Noise(0.45f, {0.01f, 0.1f, 0.6f, 0.15f}, 0.35f, 0.1f, 19)});
}

Samples Laser() {
    return Mix(Tone(1100.0f, 0.32f, Wave::Sine, {0.005f, 0.1f, 0.6f, 0.12f}, 0.4f, 260.0f),
               Tone(60.0f, 0.32f, Wave::Square, {0.005f, 0.1f, 0.5f, 0.12f}, 0.12f));
}

Samples Coin() {
    // At 360 beats a minute a beat is 1/6 s, so the first note lasts about 0.08 s and the second
    // 0.25 s.
    const std::vector<Note> ding = Notes({{83, 0.5f}, {88, 1.5f}});
    return Melody(ding, 360.0f, Wave::Square, {0.002f, 0.05f, 0.35f, 0.08f}, 0.22f);
}

Samples Button() { return Tone(620.0f, 0.07f, Wave::Sine, Hit(0.03f, 0.3f, 0.03f), 0.45f, 900.0f); }

Samples TugTap() {
    return Mix(Tone(230.0f, 0.07f, Wave::Triangle, Hit(0.03f, 0.3f, 0.03f), 0.5f, 180.0f),
               Noise(0.05f, Hit(0.02f, 0.1f, 0.02f), 0.25f, 0.5f, 23));
}

Samples Marble() {
    return Mix(Tone(2300.0f, 0.09f, Wave::Sine, Hit(0.02f, 0.15f, 0.06f), 0.4f, 2100.0f),
               Noise(0.04f, Hit(0.01f, 0.1f, 0.02f), 0.3f, 0.05f, 29));
}

Samples Win() {
    return Tune({{72, 1}, {76, 1}, {79, 1}, {84, 2}, {0, 0.5f}, {79, 0.5f}, {84, 3}}, {{48, 3}, {43, 2}, {48, 4}},
                280.0f, Wave::Square, 0.28f, 0.3f);
}

Samples Lose() {
    // Both lines last 8.5 beats, and the bass changes after 4.5, just as the lead reaches its long
    // last note (3 * 1.5 = 4.5).
    return Tune({{67, 1.5f}, {66, 1.5f}, {65, 1.5f}, {64, 4}}, {{43, 4.5f}, {36, 4}}, 150.0f, Wave::Triangle, 0.45f,
                0.3f);
}

Samples HomeTheme() {
    // Lead and bass are 16 beats each, about 8.6 s at 112 beats a minute. A note made longer or
    // shorter has to be made up for within its own line, or the two no longer meet at the loop
    // point.
    return Tune({{72, 1},
                 {76, 1},
                 {79, 1},
                 {76, 1},
                 {77, 1},
                 {81, 1},
                 {79, 2},
                 {76, 1},
                 {74, 1},
                 {72, 1},
                 {74, 1},
                 {76, 2},
                 {72, 2}},
                {{48, 2}, {55, 2}, {53, 2}, {55, 2}, {48, 2}, {55, 2}, {43, 2}, {48, 2}}, 112.0f, Wave::Triangle, 0.3f,
                0.28f);
}

Samples RaceTheme() {
    // Again 16 beats in each line, 6.4 s at 150 beats a minute; the closing 2-beat notes of lead
    // and bass start together on beat 14.
    return Tune(
        {{69, 0.5f}, {72, 0.5f}, {76, 0.5f}, {72, 0.5f}, {74, 0.5f}, {77, 0.5f}, {81, 1},    {79, 0.5f}, {76, 0.5f},
         {72, 0.5f}, {76, 0.5f}, {74, 1},    {71, 1},    {69, 0.5f}, {72, 0.5f}, {76, 0.5f}, {79, 0.5f}, {81, 0.5f},
         {79, 0.5f}, {76, 1},    {74, 0.5f}, {72, 0.5f}, {71, 0.5f}, {72, 0.5f}, {69, 2}},
        {{45, 1},
         {57, 1},
         {50, 1},
         {62, 1},
         {52, 1},
         {64, 1},
         {52, 1},
         {56, 1},
         {45, 1},
         {57, 1},
         {50, 1},
         {62, 1},
         {52, 1},
         {56, 1},
         {45, 2}},
        150.0f, Wave::Square, 0.16f, 0.32f);
}

Samples MiniGameTheme() {
    // The four rests count towards the lead's 16 beats, which match the eight 2-beat bass notes:
    // about 7.6 s at 126 beats a minute.
    return Tune({{64, 1},
                 {0, 1},
                 {63, 1},
                 {0, 1},
                 {64, 0.5f},
                 {67, 0.5f},
                 {64, 0.5f},
                 {63, 0.5f},
                 {62, 2},
                 {64, 1},
                 {0, 1},
                 {63, 1},
                 {0, 1},
                 {60, 0.5f},
                 {62, 0.5f},
                 {63, 0.5f},
                 {62, 0.5f},
                 {59, 2}},
                {{40, 2}, {40, 2}, {40, 2}, {38, 2}, {40, 2}, {40, 2}, {36, 2}, {35, 2}}, 126.0f, Wave::Triangle, 0.3f,
                0.3f);
}

using Maker = Samples (*)();

// Turns a table into clips placed by the value of their type, which must lie below kSoundTypes as
// the index is not checked here. If a type is listed twice, the later entry replaces the earlier.
SoundData Collection(std::initializer_list<std::pair<SoundType, Maker>> makers) {
    SoundData data;
    // Sized for all types up front, so a type missing from the table has an empty entry and a
    // lookup finds no clip there.
    data.soundCollection.resize(kSoundTypes);
    for (const auto& [type, maker] : makers) {
        const Maker make = maker;  // a lambda cannot capture a structured binding in clang 14
        data.soundCollection[static_cast<size_t>(type)] = Platform::AudioClip::CreateDeferred(
            SoundTypeName(type), [make] { return std::optional<Samples>(make()); }, 1, Platform::Synth::kSampleRate);
    }
    return data;
}

}  // namespace

const SoundData& Effects() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls hand out the same clips.
    static const SoundData effects = Collection({
        {SoundType::glass, Glass},
        {SoundType::push, Push},
        {SoundType::bake, CookieCrumb},
        {SoundType::footstep, Footstep},
        {SoundType::dollSong, DollSong},
        {SoundType::dollTurn, DollTurn},
        {SoundType::shot, Shot},
        {SoundType::saw, Saw},
        {SoundType::laser, Laser},
        {SoundType::coin, Coin},
        {SoundType::button, Button},
        {SoundType::tugTap, TugTap},
        {SoundType::marble, Marble},
        {SoundType::bakeSnap, CookieSnap},
    });
    return effects;
}

const SoundData& Music() {
    // No type here is also in Effects, so a lookup has to go to the right collection: asking this
    // one for SoundType::coin gives no clip.
    static const SoundData music = Collection({
        {SoundType::win, Win},
        {SoundType::lose, Lose},
        {SoundType::musicHome, HomeTheme},
        {SoundType::musicRace, RaceTheme},
        {SoundType::musicMiniGame, MiniGameTheme},
    });
    return music;
}

}  // namespace Doll::SoundBank
