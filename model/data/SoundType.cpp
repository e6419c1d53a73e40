/*
 * Turns a sound value into readable text through a table in enumerator order.
 */
#include "model/data/SoundType.h"

#include <array>

namespace Doll {

std::string SoundTypeName(SoundType type) {
    static constexpr std::array<const char*, kSoundTypes> kNames = {
        "glass", "push",     "bake",      "footstep",  "dollSong",     "dollTurn", "shot",
        "saw",   "laser",    "coin",      "button",    "tugTap",       "marble",   "win",
        "lose",  "bakeSnap", "musicHome", "musicRace", "musicMiniGame"};
    const auto value = static_cast<int32_t>(type);
    // An enum can hold a number without a name, so the range is checked before indexing; 19 gives
    // "19".
    if (value < 0 || value >= kSoundTypes) return std::to_string(value);
    return kNames[static_cast<size_t>(value)];
}

}  // namespace Doll
