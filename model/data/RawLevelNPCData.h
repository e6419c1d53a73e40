#pragma once
#include <string>
#include <vector>

namespace Doll {

class ContentReader;

// Percentages of NPCs of each intelligence for one designed level.
struct RawLevelNPC {
    int Level = 0;  // a label for designers; look-ups go by position
    int ugly = 0;
    int smart = 0;
    int supersmart = 0;
};

struct RawLevelNPCData {
    std::string name;
    std::vector<RawLevelNPC> rawLevelNPCs;

    // The row for a level: level modulo the list's length (non-negative).
    const RawLevelNPC& ForLevel(int level) const;

    static RawLevelNPCData Read(const ContentReader& reader);
};

}  // namespace Doll
