/*
 * Loads the hammer stage's settings, reporting bad values through the reader, and tells by a plain
 * list search whether a level opens the stage.
 */
#include "model/data/SmashingHammerData.h"

#include <algorithm>

#include "model/data/ContentReader.h"

namespace Doll {

bool SmashingHammerData::OpensAfter(int levelNumber) const {
    return std::find(lstLvOpen.begin(), lstLvOpen.end(), levelNumber) != lstLvOpen.end();
}

SmashingHammerData SmashingHammerData::Read(const ContentReader& r) {
    SmashingHammerData d;
    d.coin1 = r.Int("coin1");
    d.coin2 = r.Int("coin2");
    d.coin3 = r.Int("coin3");
    // Zero is refused as well as negative amounts.
    for (const char* field : {"coin1", "coin2", "coin3"})
        if (r.Int(field) <= 0) r.Fail(field, "must be positive");
    d.lstLvOpen = r.IntList("lstLvOpen");
    if (std::any_of(d.lstLvOpen.begin(), d.lstLvOpen.end(), [](int level) { return level < 1; }))
        r.Fail("lstLvOpen", "levels count from 1");
    d.lstScaleYFill = r.FloatList("lstScaleYFill", true);
    // The size test must come first: front() on an empty list is undefined, and || stops before
    // reaching it.
    if (d.lstScaleYFill.size() != 3 || !std::is_sorted(d.lstScaleYFill.begin(), d.lstScaleYFill.end()) ||
        d.lstScaleYFill.front() <= 0.0f)
        r.Fail("lstScaleYFill", "must be the gauge's three rising heights");
    return d;
}

}  // namespace Doll
