#include "ui/end/SkinProgress.h"

#include <algorithm>
#include <cmath>

namespace Doll {

SkinReceive GetSkinReceive(const std::vector<SkinOffer>& skinUnlock, int level) {
    const int shown = level + 1;
    const auto next = std::find_if(skinUnlock.begin(), skinUnlock.end(),
                                   [shown](const SkinOffer& s) { return s.levelUnlock >= shown; });
    if (next == skinUnlock.end()) return {};
    const int previous = next == skinUnlock.begin() ? 0 : std::prev(next)->levelUnlock;
    return {static_cast<float>(shown - previous) / static_cast<float>(next->levelUnlock - previous), *next};
}

std::string ProgressPercent(float progress) {
    // lrint rounds halves to the even neighbour in the default rounding mode.
    return std::to_string(std::lrint(progress * 100.0f)) + "%";
}

}  // namespace Doll
