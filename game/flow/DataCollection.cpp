/*
 * Reads the lists of level, colour and NPC rate databases and answers lookups that wrap around, so
 * that level numbers beyond the authored data reuse it from the start. Read loads every named
 * asset up front, and the getters return references into the lists it filled.
 */
#include "game/flow/DataCollection.h"

#include "model/data/ContentReader.h"
#include "model/data/Wrap.h"

namespace Doll {
namespace {

// The list must not be empty, as there is no index to wrap to; ReadNamedAssets ensures this by
// demanding at least one name.
template <class T>
const T& At(const std::vector<T>& list, int index) {
    return list[static_cast<size_t>(WrapIndex(index, static_cast<int>(list.size())))];
}

template <class T>
std::vector<T> ReadNamedAssets(const ContentReader& r, const std::string& field) {
    std::vector<T> out;
    for (const std::string& name : r.StringList(field, /*nonEmpty=*/true)) {
        Platform::Json storage;
        // Each asset gets its own storage, which ends with the iteration, so T::Read has to return
        // a value that does not point into it.
        out.push_back(T::Read(ContentReader::Open(name + ".json", storage)));
    }
    return out;
}

}  // namespace

const LevelDatabase& DataCollection::GetLevelDatabase(int levelIndex) const { return At(levelDatabases, levelIndex); }
const ColorDatabase& DataCollection::GetColorDatabase(int colorIndex) const { return At(colorDatabases, colorIndex); }
const ColorDatabase& DataCollection::ThemeForLevel(int colorIndex, int level) const {
    // Each part wrapped first, so that a large remote index and a high level cannot overflow their sum.
    const int count = static_cast<int>(colorDatabases.size());
    // The theme moves on every three levels. With 4 databases, colour index 5 and level 10, the
    // parts are 1 and 3; their sum, 4, wraps in At to database 0.
    return At(colorDatabases, WrapIndex(colorIndex, count) + WrapIndex(level / 3, count));
}
const RawLevelNPCData& DataCollection::GetRateNPCDatabases(int levelIndex) const {
    return At(rateNPCDatabases, levelIndex);
}

DataCollection DataCollection::Read(const ContentReader& r) {
    DataCollection d;
    d.levelDatabases = ReadNamedAssets<LevelDatabase>(r, "levelDatatbases");
    d.colorDatabases = ReadNamedAssets<ColorDatabase>(r, "colorDatabases");
    d.rateNPCDatabases = ReadNamedAssets<RawLevelNPCData>(r, "rateNPCDatabases");
    return d;
}

}  // namespace Doll
