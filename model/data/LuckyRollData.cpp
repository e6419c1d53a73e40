/*
 * Loads the lucky roll's settings and board from an asset and answers how many pieces a skin needs
 * for its video class. Read checks the roll's own values alone; CheckTargets is a second pass that
 * needs both this data and the skin collection filled, and compares the two through PiecesFor.
 * Both stop at the first fault they find.
 */
#include "model/data/LuckyRollData.h"

#include <string>

#include "model/data/ContentReader.h"
#include "model/data/SkinCollection.h"

namespace Doll {

int LuckyRollData::PiecesFor(int videos) const {
    switch (videos) {
        case 2: return numPiece2Rwd;
        case 3: return numPiece3Rwd;
        case 5: return numPiece5Rwd;
        default: return 0;
    }
}

LuckyRollData LuckyRollData::Read(const ContentReader& r) {
    LuckyRollData d;
    d.gold = r.Int("gold");
    d.numPiece2Rwd = r.Int("numPiece2Rwd");
    d.numPiece3Rwd = r.Int("numPiece3Rwd");
    d.numPiece5Rwd = r.Int("numPiece5Rwd");
    d.timeReset = r.Int("timeReset");
    d.step = r.Int("step");
    if (d.gold < 0) r.Fail("gold", "must not be negative");
    for (const char* field : {"numPiece2Rwd", "numPiece3Rwd", "numPiece5Rwd"})
        if (r.Int(field) <= 0) r.Fail(field, "must be above 0: a target needing no pieces never completes");
    const ContentReader board = r.Object("board");
    d.board.modules = board.Int("modules");
    d.board.stepsPerModule = board.Int("stepsPerModule");
    d.board.skinSteps = board.IntList("skinSteps", true);
    // Two modules at least: the one passed moves behind the other.
    if (d.board.modules < 2) board.Fail("modules", "must be 2 or more");
    if (d.board.stepsPerModule < 2) board.Fail("stepsPerModule", "must be 2 or more");
    // Steps count from 0 inside a module: with 8 steps per module, 0 to 7 are valid and 8 is
    // refused.
    for (int s : d.board.skinSteps)
        if (s < 0 || s >= d.board.stepsPerModule)
            board.Fail("skinSteps", std::to_string(s) + " is not a step of a module");
    return d;
}

// A skin of 4 videos has no case in PiecesFor, gets 0 and throws; one of 0 or 1 video is skipped.
// There is no reader here to call Fail on, so the error is built by hand and names the skin's kind
// and index.
void LuckyRollData::CheckTargets(const SkinCollection& skins) const {
    for (const std::vector<SkinData>* list : {&skins.HatDatas, &skins.BodyDatas})
        for (const SkinData& skin : *list)
            if (skin.video >= 2 && PiecesFor(skin.video) <= 0)
                throw ContentError("skins.json: " + std::string(skin.skinType == SkinType::Hat ? "hat " : "body ") +
                                   std::to_string(skin.index) + " needs " + std::to_string(skin.video) +
                                   " videos, a class the lucky roll has no piece count for (2, 3 or 5)");
}

}  // namespace Doll
