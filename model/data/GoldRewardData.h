#pragma once
#include <vector>

namespace Doll {

class ContentReader;

// Gold for finishing rank 1, 2, 3, ... in order.
struct GoldRewardData {
    std::vector<int> gold;

    // Ranks 1 .. length-1 pay their entry; every other rank pays the last entry (0 for an empty list).
    int GetGold(int rank) const;

    static GoldRewardData Read(const ContentReader& reader);
};

}  // namespace Doll
