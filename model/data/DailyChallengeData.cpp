/*
 * Turns the daily challenge pool of an asset into checked entries, looks entries up by step type
 * and builds their row text. A single table ties each step's enum value to its asset name and to
 * the words around its target, so parsing and display work from the same rows. Read either returns
 * a pool whose entries have all passed its checks or ends in the reader's Fail, which does not
 * return.
 */
#include "model/data/DailyChallengeData.h"

#include <array>
#include <string_view>

#include "model/data/ContentReader.h"

namespace Doll {
namespace {

struct Step {
    ChallengeItemType type;
    std::string_view name;
    std::string_view before, after;  // the row text around the target
};

// The array size is fixed at 8, so a new step needs the count raised as well as a row. A type
// without a row cannot be named by the asset and gets empty text from ChallengeText.
constexpr std::array<Step, 8> kSteps{{
    {ChallengeItemType::CompleteLevel, "CompleteLevel", "Complete ", " level"},
    {ChallengeItemType::FinishTop3, "FinishTop3", "Finish in top 3 ", " times"},
    {ChallengeItemType::PushOneLevel, "PushOneLevel", "Push ", " enemy in one level"},
    {ChallengeItemType::Push, "Push", "Push ", " enemy"},
    {ChallengeItemType::GotoLevel, "GotoLevel", "Go to level ", ""},
    {ChallengeItemType::CompleteDalgona, "CompleteDalgona", "Complete ", " Dalgona minigame"},
    {ChallengeItemType::CompleteTugofWar, "CompleteTugofWar", "Complete ", " Tug of war minigame"},
    {ChallengeItemType::CompleteMarble, "CompleteMarble", "Complete ", " Marble minigame"},
}};

}  // namespace

DailyChallengeInfo DailyChallengeData::GetDataChallenge(ChallengeItemType type) const {
    // Walking backwards makes the last of several entries of one type win; Read lets such
    // duplicates through.
    for (auto it = dailyChallengeInfos.rbegin(); it != dailyChallengeInfos.rend(); ++it)
        if (it->challengeItemType == type) return *it;
    return {};
}

DailyChallengeData DailyChallengeData::Read(const ContentReader& r) {
    DailyChallengeData d;
    const std::vector<ContentReader> pool = r.ObjectList("dailyChallengeInfos", true);
    if (pool.size() < static_cast<size_t>(kPerDay))
        r.Fail("dailyChallengeInfos", "must hold at least three challenges to draw a day from");
    for (const ContentReader& entry : pool) {
        DailyChallengeInfo info;
        const std::string name = entry.String("challengeItemType");
        const Step* step = nullptr;
        for (const Step& s : kSteps)
            if (s.name == name) step = &s;
        // Past this line step is non-null, because Fail does not return.
        if (!step) entry.Fail("challengeItemType", "\"" + name + "\" is not a challenge step");
        info.challengeItemType = step->type;
        // A target of 0 would be complete before anything is done, and its bar would divide by it.
        info.num = entry.Int("num");
        if (info.num < 1) entry.Fail("num", "must be at least 1");
        info.gold = entry.Int("gold");
        if (info.gold < 0) entry.Fail("gold", "must not be negative");
        d.dailyChallengeInfos.push_back(info);
    }
    return d;
}

std::string ChallengeText(ChallengeItemType type, int target) {
    // Push with a target of 5 gives "Push 5 enemy": the words are joined as they stand, spaces
    // included.
    for (const Step& s : kSteps)
        if (s.type == type) return std::string(s.before) + std::to_string(target) + std::string(s.after);
    return {};
}

}  // namespace Doll
