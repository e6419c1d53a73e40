/*
 * Loads rows of NPC intelligence shares from an asset and picks the row for a level by its
 * position in the list.
 */
#include "model/data/RawLevelNPCData.h"

#include "model/data/ContentReader.h"
#include "model/data/Wrap.h"

namespace Doll {

// The row's own Level field plays no part in the choice. The list must not be empty, which Read
// demands of the asset but a default-built object does not meet. The reference returned is good
// only while the list is left unchanged.
const RawLevelNPC& RawLevelNPCData::ForLevel(int level) const {
    return rawLevelNPCs[static_cast<size_t>(WrapIndex(level, static_cast<int>(rawLevelNPCs.size())))];
}

RawLevelNPCData RawLevelNPCData::Read(const ContentReader& r) {
    RawLevelNPCData d;
    d.name = r.String("name");
    for (const ContentReader& row : r.ObjectList("rawLevelNPCs", /*nonEmpty=*/true)) {
        RawLevelNPC n;
        n.Level = row.Int("Level");
        n.ugly = row.Int("ugly");
        n.smart = row.Int("smart");
        n.supersmart = row.Int("supersmart");
        for (int v : {n.ugly, n.smart, n.supersmart})
            if (v < 0 || v > 100) row.Fail("ugly", "and the other shares must be percentages 0..100");
        d.rawLevelNPCs.push_back(n);
    }
    return d;
}

}  // namespace Doll
