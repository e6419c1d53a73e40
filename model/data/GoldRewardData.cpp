/*
 * Maps a finishing rank to gold by position in a list read from an asset.
 */
#include "model/data/GoldRewardData.h"

#include "model/data/ContentReader.h"

namespace Doll {

int GoldRewardData::GetGold(int rank) const {
    if (gold.empty()) return 0;
    // For {100, 50, 20}, rank 2 pays 50, while ranks 3, 9 and 0 all pay 20.
    if (rank >= 1 && rank < static_cast<int>(gold.size())) return gold[static_cast<size_t>(rank - 1)];
    return gold.back();
}

GoldRewardData GoldRewardData::Read(const ContentReader& r) {
    GoldRewardData d;
    d.gold = r.IntList("gold", /*nonEmpty=*/true);
    return d;
}

}  // namespace Doll
