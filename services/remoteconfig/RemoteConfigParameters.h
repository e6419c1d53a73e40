/*
 * Gathers the remote keys as compile-time text to pass to the getters of RemoteConfigManager.
 */
#pragma once
#include <string_view>

namespace Tamsort::RemoteConfig {

// The keys of the remote parameters the game reads.
struct RemoteConfigParameters {
    // Each text must equal a key in the asset's list exactly, case included; for one that is not
    // listed, Find logs an error and the getter falls back. The value's type is set by the asset
    // entry, and the getter must match it.
    static constexpr std::string_view LEVEL_DATA = "level";
    static constexpr std::string_view COLOR_DATA = "color";
    static constexpr std::string_view CAMERA = "camera";
    static constexpr std::string_view CAMERA_TEST = "camera_test";
    static constexpr std::string_view DAILYRWD_LEVEL_SHOW = "dailyRwdLevelShow";
    // The texts follow no single pattern from the constant names, so a key cannot be worked out
    // from its constant.
    static constexpr std::string_view DAILYRWD_VIEW = "isDailyRewardView";
    static constexpr std::string_view DAILY_CHALLENGE_VIEW = "isDailyChallengeView";
    static constexpr std::string_view LEADER_BOARD_VIEW = "isLeaderBoardView";
    static constexpr std::string_view LUCKY_SPIN_VIEW = "isLuckySpinView";
    static constexpr std::string_view SMASHING_HAMMER_VIEW = "isSmashingHammerView";
    static constexpr std::string_view COLOR_CHANGE_BY_LEVEL_TEST = "isTestChangeColorByLevel";
    static constexpr std::string_view SHOW_INTER_CLOSE_POPUP = "showInterClosePopup";
    static constexpr std::string_view BOOSTER = "isGenBoosterInGame";
    static constexpr std::string_view RENAME = "isRename";
    static constexpr std::string_view LUCKYROLL_LEVEL_SHOW = "luckyRollLevelShow";
    static constexpr std::string_view LUCKYROLL_VIEW = "isLuckyRollView";
};

}  // namespace Tamsort::RemoteConfig
