#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/data/SkinKinds.h"

namespace Doll {

// A skin that unlocks by level, as the skin catalogue describes it.
struct SkinOffer {
    SkinType skinType = SkinType::Hat;
    int index = 0;        // its hat, body or pet kind
    int gold = 0;         // price
    int video = 0;        // rewarded videos that unlock it for free
    int levelUnlock = 0;  // the level number (as shown, from 1) from which it is offered
};

// Progress towards the next skin that unlocks by level: exactly 1 on the level that unlocks it; no skin
// once none is left to reach.
struct SkinReceive {
    float progress = 0.0f;
    std::optional<SkinOffer> skin;
};

// `skinUnlock` sorted by levelUnlock ascending; `level` the stored level (levels completed, from 0). An empty
// list has no skin to reach.
SkinReceive GetSkinReceive(const std::vector<SkinOffer>& skinUnlock, int level);

// Progress as the end screen prints it: a whole percent, halves rounded to the even neighbour ("12%" for 0.125).
std::string ProgressPercent(float progress);

}  // namespace Doll
