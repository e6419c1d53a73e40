/*
 * Fills the game's tuning in two steps: Read builds a Config from the asset, then SetRemoteData
 * overwrites part of it from remote configuration. Every field Read asks for is required, and the
 * first bad one throws, so a half-filled Config never reaches the caller. SetRemoteData has to
 * come after Read, because Read starts from a new Config and knows nothing of remote values. The
 * fields Read checks for range, such as the tug-of-war limits, are not among those SetRemoteData
 * changes.
 */
#include "model/data/Config.h"

#include "model/data/ContentReader.h"
#include "platform/util/Log.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/remoteconfig/RemoteConfigParameters.h"

namespace Doll {
namespace {

// Turns an object keyed by name into an array indexed by number, so the rest of the game can look
// a value up by IntelligenceType.
IntelligenceTable ReadIntelligenceTable(const ContentReader& r, const std::string& field) {
    const auto map = r.FloatMap(field);
    // The position of a name here is its index in the table, so this order must match the numbers
    // of IntelligenceType.
    static constexpr const char* kNames[kIntelligenceKinds] = {"Ugly", "Smart", "SuperSmart"};
    IntelligenceTable out{};
    for (int i = 0; i < kIntelligenceKinds; ++i) {
        auto it = map.find(kNames[i]);
        // The field name is extended so that the error points at the entry, for example
        // "speedBaseOnNPCType.Smart".
        if (it == map.end()) r.Fail(field + "." + kNames[i], "is missing");
        out[static_cast<size_t>(i)] = it->second;
    }
    // All three names were found by now, so a different size means extra keys: a fourth entry,
    // such as a misspelt duplicate, makes the size 4 and fails.
    if (map.size() != kIntelligenceKinds) r.Fail(field, "must hold exactly Ugly, Smart and SuperSmart");
    return out;
}

}  // namespace

Config Config::Read(const ContentReader& r) {
    Config c;
    const int playerType = r.Int("PlayerType");
    // Checked while still an int, so the cast below can only yield a known runner type.
    if (!IsValidRunnerType(playerType)) r.Fail("PlayerType", "must be 0 (Imposter) or 1 (Poppy)");
    c.PlayerType = static_cast<RunnerType>(playerType);
    c.cameraType = r.Int("cameraType");
    const int joystick = r.Int("joyStickType");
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
    // A bar that stops between the end points and the result's thresholds would end the tug with no result.
    if (c.pointMin > kTugLoseBelow) r.Fail("pointMin", "must be at or below 0.1, or the tug cannot be lost");
    // A pointMax of 0.85, for example, would stop the bar short of the 0.9 it must pass to win.
    if (c.pointMax < kTugWinAbove) r.Fail("pointMax", "must be at or above 0.9, or the tug cannot be won");
    if (c.detadistanceAuto <= 0.0f) r.Fail("detadistanceAuto", "must be above 0, or a tug without taps never ends");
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
    // The five tables share one format and each must name all three kinds, even where the values
    // are equal.
    c.speedBaseOnNPCType = ReadIntelligenceTable(r, "speedBaseOnNPCType");
    c.timeEasyGateBaseOnNPCType = ReadIntelligenceTable(r, "timeEasyGateBaseOnNPCType");
    c.timeHardGateBaseOnNPCType = ReadIntelligenceTable(r, "timeHardGateBaseOnNPCType");
    c.dollDeadBaseOnNPCType = ReadIntelligenceTable(r, "dollDeadBaseOnNPCType");
    c.bridgeDelayBaseOnNPCType = ReadIntelligenceTable(r, "bridgeDelayBaseOnNPCType");
    return c;
}

void Config::SetRemoteData() {
    using Tamsort::RemoteConfig::RemoteConfigManager;
    using P = Tamsort::RemoteConfig::RemoteConfigParameters;
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    // Returning before the first assignment keeps the asset's settings whole, rather than mixing
    // them with remote ones.
    if (!remote) {
        Platform::Log::Error("Config.SetRemoteData: no RemoteConfigManager; the asset's own values stay");
        return;
    }
    // Each assignment from here on replaces what Read stored, and the second argument does not
    // carry the asset's value along. To let the asset decide a setting while remote configuration
    // is present, its line has to go.
    cameraType = remote->GetInt(P::CAMERA, 0);
    dailyRewardLevelShow = remote->GetInt(P::DAILYRWD_LEVEL_SHOW, 0);
    isDailyRewardView = remote->GetBool(P::DAILYRWD_VIEW, false);
    isDailyChallengeView = remote->GetBool(P::DAILY_CHALLENGE_VIEW, false);
    isLeaderBoardView = remote->GetBool(P::LEADER_BOARD_VIEW, false);
    isTestChangeColorByLevel = remote->GetBool(P::COLOR_CHANGE_BY_LEVEL_TEST, false);
    IsLuckySpinView = remote->GetBool(P::LUCKY_SPIN_VIEW, false);
    isSmashingHammerView = remote->GetBool(P::SMASHING_HAMMER_VIEW, false);
    showInterClosePopup = remote->GetBool(P::SHOW_INTER_CLOSE_POPUP, false);
    // The one number here passed with 1 instead of 0.
    colorIndex = remote->GetInt(P::COLOR_DATA, 1);
    isGenBoosterInGame = remote->GetBool(P::BOOSTER, false);
    isRename = remote->GetBool(P::RENAME, false);
    LuckyRollShowLevel = remote->GetInt(P::LUCKYROLL_LEVEL_SHOW, 0);
    IsLuckyRollView = remote->GetBool(P::LUCKYROLL_VIEW, false);
}

}  // namespace Doll
