#include "model/data/LeaderBoardData.h"

#include "model/data/ContentReader.h"

namespace Doll {

LeaderBoardData LeaderBoardData::Read(const ContentReader& r) {
    LeaderBoardData d;
    d.goldRwd = r.Int("goldRwd");
    d.starUp = r.Int("starUp");
    d.rankStart = r.Int("rankStart");
    // The star target is a multiple of the step: a step of 0 has none.
    if (d.starUp < 1) r.Fail("starUp", "must be at least 1");
    if (d.goldRwd < 0) r.Fail("goldRwd", "must not be negative");
    if (d.rankStart < 1) r.Fail("rankStart", "must be at least 1");
    return d;
}

}  // namespace Doll
