#pragma once
#include <vector>

namespace Doll {

class ContentReader;

// The smashing-hammer stage as designed (assets/data/smashing_hammer.json): the gold of its prizes and the
// level numbers (as the player sees them) whose win opens it.
struct SmashingHammerData {
    int coin1 = 5000;   // the first prize
    int coin2 = 10000;  // the second, when no 2-video skin is left
    int coin3 = 50000;  // the third, when no 3-video skin is left
    std::vector<int> lstLvOpen;
    std::vector<float> lstScaleYFill{0.35f, 0.7f, 1.0f};  // the gauge's height after each hit

    bool OpensAfter(int levelNumber) const;

    // Gold that is not positive, levels below 1 or a gauge that is not three rising heights are content faults.
    static SmashingHammerData Read(const ContentReader& reader);
};

}  // namespace Doll
