#pragma once
#include <vector>

#include "game/flow/LevelDatabase.h"
#include "model/data/ColorDatabase.h"
#include "model/data/RawLevelNPCData.h"

namespace Doll {

class ContentReader;

// The level, colour and NPC-rate databases that remote configuration chooses between.
struct DataCollection {
    std::vector<LevelDatabase> levelDatabases;
    std::vector<ColorDatabase> colorDatabases;
    std::vector<RawLevelNPCData> rateNPCDatabases;

    // Each look-up wraps the index into the list, negative indices included.
    const LevelDatabase& GetLevelDatabase(int levelIndex) const;
    const ColorDatabase& GetColorDatabase(int colorIndex) const;
    // The theme of a level when themes change with the level: a new one every three levels from `colorIndex`
    // (levels 0-2 colorIndex, 3-5 the next, ...), wrapped into the list whatever the two numbers.
    const ColorDatabase& ThemeForLevel(int colorIndex, int level) const;
    const RawLevelNPCData& GetRateNPCDatabases(int levelIndex) const;

    // Reads the collection and every asset it names; all three lists must be non-empty.
    static DataCollection Read(const ContentReader& reader);
};

}  // namespace Doll
