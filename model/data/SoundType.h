#pragma once
#include <cstdint>
#include <string>

namespace Doll {

// The game's sounds; a value is the index of its clip in a sound collection. The effects come first, then the
// pieces of music.
enum class SoundType : int32_t {
    glass = 0,
    push = 1,
    bake = 2,
    footstep = 3,
    dollSong = 4,
    dollTurn = 5,
    shot = 6,
    saw = 7,
    laser = 8,
    coin = 9,
    button = 10,
    tugTap = 11,
    marble = 12,
    win = 13,
    lose = 14,
    bakeSnap = 15,
    musicHome = 16,
    musicRace = 17,
    musicMiniGame = 18
};
inline constexpr int kSoundTypes = 19;

// The identifier's name, or its number when it has none ("3" for a value past the list).
std::string SoundTypeName(SoundType type);

}  // namespace Doll
