#pragma once
#include <vector>

namespace Doll {

class ContentReader;
class SkinCollection;

// The lucky roll's board: modules of steps along the board, and the steps of each module that hold the target
// skins' pieces (the others hold gold or nothing).
struct LuckyRollLayout {
    int modules = 3;
    int stepsPerModule = 8;
    std::vector<int> skinSteps{3, 7};
};

// The lucky roll as designed (assets/data/lucky_roll.json).
struct LuckyRollData {
    int gold = 50;          // paid by a coin step
    int numPiece2Rwd = 2;   // pieces that unlock a skin the shop offers for 2, 3 or 5 videos
    int numPiece3Rwd = 3;
    int numPiece5Rwd = 4;
    int timeReset = 3600;   // seconds of cooldown after the third die; 0 or less: until midnight
    int step = 8;
    LuckyRollLayout board;

    // Pieces that unlock a skin the shop offers for `videos` videos; 0 for a class the roll does not offer.
    int PiecesFor(int videos) const;

    // Every piece count must be above 0 (a target needing none would never complete), the board must hold
    // each skin step within its modules.
    static LuckyRollData Read(const ContentReader& reader);
    // The targets are drawn among the hats and bodies of two videos or more: each of those must need pieces.
    // Throws ContentError naming the first skin that would need none.
    void CheckTargets(const SkinCollection& skins) const;
};

}  // namespace Doll
