/*
 * Fills the game's Config from one content reader, field by field. No field is tested for presence
 * or given a fallback here, so the asset is expected to hold them all. Numbers that become enums
 * are checked before the cast, and the per-NPC tables must have exactly the expected keys; the
 * remaining values are stored as the reader returns them. A failed check leaves through Fail, so a
 * caller never receives a half-filled Config.
 */
#include "game/data/Config.h"

#include "game/data/ContentReader.h"

namespace Doll {
namespace {

// Turns a JSON object keyed by kind name into an array indexed by kind. The order of kNames sets
// the slots: Ugly is 0, Smart 1 and SuperSmart 2, so reordering it would silently swap the values
// of every table.
IntelligenceTable ReadIntelligenceTable(const ContentReader& r, const std::string& field) {
    const auto map = r.FloatMap(field);
    static constexpr const char* kNames[kIntelligenceKinds] = {"Ugly", "Smart", "SuperSmart"};
    IntelligenceTable out{};
    for (int i = 0; i < kIntelligenceKinds; ++i) {
        auto it = map.find(kNames[i]);
        // The message names the exact key, for example "speedBaseOnNPCType.Smart". Fail does not
        // return, so the iterator is valid on the next line.
        if (it == map.end()) r.Fail(field + "." + kNames[i], "is missing");
        out[static_cast<size_t>(i)] = it->second;
    }
    // By now all three names have been found, so a different size can only mean extra keys. A
    // misspelled fourth entry is thus refused instead of being ignored.
    if (map.size() != kIntelligenceKinds) r.Fail(field, "must hold exactly Ugly, Smart and SuperSmart");
    return out;
}

}  // namespace

Config Config::Read(const ContentReader& r) {
    Config c;
    const int playerType = r.Int("PlayerType");
    // Tested as a plain int, so that no RunnerType is ever made from a number outside the enum.
    if (!IsValidRunnerType(playerType)) r.Fail("PlayerType", "must be 0 (Imposter) or 1 (Poppy)");
    c.PlayerType = static_cast<RunnerType>(playerType);
    c.cameraType = r.Int("cameraType");
    const int joystick = r.Int("joyStickType");
    // A new joystick type has to be admitted here as well, or content using it is refused.
    if (joystick != 0 && joystick != 1) r.Fail("joyStickType", "must be 0 (JoyStick) or 1 (Key)");
    c.joyStickType = static_cast<JoyStickType>(joystick);
    c.speedplayer = r.Float("speedplayer");
    c.NPCRespawn = r.Bool("NPCRespawn");
    c.hideNameCharacters = r.Bool("hideNameCharacters");
    c.TimeDown = r.Int("TimeDown");
    c.color = r.Color("color");
    c.timecooldown = r.Float("timecooldown");
    c.detadistanceAuto = r.Float("detadistanceAuto");
    c.detadistanceTouch = r.Float("detadistanceTouch");
    c.pointMin = r.Float("pointMin");
    c.pointMax = r.Float("pointMax");
    c.speedMarble = r.Float("speedMarble");
    c.dailyRewardLevelShow = r.Int("dailyRewardLevelShow");
    c.isDailyRewardView = r.Bool("isDailyRewardView");
    c.dailyChallengeLevelShow = r.Int("dailyChallengeLevelShow");
    c.isDailyChallengeView = r.Bool("isDailyChallengeView");
    c.isLeaderBoardView = r.Bool("isLeaderBoardView");
    c.IsLuckySpinView = r.Bool("IsLuckySpinView");
    c.IsGetSpecialFirstSpin = r.Bool("IsGetSpecialFirstSpin");
    c.LuckySpinShowLevel = r.Int("LuckySpinShowLevel");
    c.firstSpinResult = r.Int("firstSpinResult");
    c.spinMaxVideoCount = r.Int("spinMaxVideoCount");
    c.luckySpinData = r.Int("luckySpinData");
    c.isSmashingHammerView = r.Bool("isSmashingHammerView");
    c.isTestChangeColorByLevel = r.Bool("isTestChangeColorByLevel");
    c.colorIndex = r.Int("colorIndex");
    c.showInterClosePopup = r.Bool("showInterClosePopup");
    c.isGenBoosterInGame = r.Bool("isGenBoosterInGame");
    c.isRename = r.Bool("isRename");
    c.IsLuckyRollView = r.Bool("IsLuckyRollView");
    c.LuckyRollShowLevel = r.Int("LuckyRollShowLevel");
    c.goldBonusLimit = r.Int("goldBonusLimit");
    c.baseGoldBonus = r.Int("baseGoldBonus");
    c.goldBonusCombo = r.Int("goldBonusCombo");
    // The five tables share one layout, so a new kind of NPC intelligence needs a value in each of
    // them as well as a name in kNames.
    c.speedBaseOnNPCType = ReadIntelligenceTable(r, "speedBaseOnNPCType");
    c.timeEasyGateBaseOnNPCType = ReadIntelligenceTable(r, "timeEasyGateBaseOnNPCType");
    c.timeHardGateBaseOnNPCType = ReadIntelligenceTable(r, "timeHardGateBaseOnNPCType");
    c.dollDeadBaseOnNPCType = ReadIntelligenceTable(r, "dollDeadBaseOnNPCType");
    c.bridgeDelayBaseOnNPCType = ReadIntelligenceTable(r, "bridgeDelayBaseOnNPCType");
    return c;
}

}  // namespace Doll
