#pragma once
#include <array>

#include <glm/vec4.hpp>

#include "model/data/RunnerKinds.h"

namespace Doll {

class ContentReader;

// Per-intelligence tuning values, indexed by IntelligenceType.
using IntelligenceTable = std::array<float, kIntelligenceKinds>;

// The game's tuning asset. A subset is overridden at start-up from remote configuration (SetRemoteData).
struct Config {
    RunnerType PlayerType = RunnerType::Imposter;
    int cameraType = 0;
    JoyStickType joyStickType = JoyStickType::JoyStick;
    float speedplayer = 0.0f;
    bool NPCRespawn = false;
    bool hideNameCharacters = false;
    int TimeDown = 0;
    glm::vec4 color{1.0f};
    float timecooldown = 0.0f;
    // The tug-of-war bar: it wins once above kTugWinAbove and loses below kTugLoseBelow, so its end points
    // (pointMax, pointMin) must lie beyond them. The drain is per second, the gain per tap.
    static constexpr float kTugLoseBelow = 0.1f;
    static constexpr float kTugWinAbove = 0.9f;
    float detadistanceAuto = 0.0f;
    float detadistanceTouch = 0.0f;
    float pointMin = 0.0f;
    float pointMax = 0.0f;
    float speedMarble = 0.0f;
    int dailyRewardLevelShow = 5;
    bool isDailyRewardView = true;
    int dailyChallengeLevelShow = 5;
    bool isDailyChallengeView = true;
    bool isLeaderBoardView = false;
    bool IsLuckySpinView = false;
    bool IsGetSpecialFirstSpin = false;
    int LuckySpinShowLevel = 0;
    int firstSpinResult = 2;
    int spinMaxVideoCount = 5;
    int luckySpinData = 0;
    bool isSmashingHammerView = false;
    bool isTestChangeColorByLevel = false;
    int colorIndex = 0;
    bool showInterClosePopup = false;
    bool isGenBoosterInGame = false;
    bool isRename = false;
    bool IsLuckyRollView = false;
    int LuckyRollShowLevel = 0;
    int goldBonusLimit = 100;
    int baseGoldBonus = 10;
    int goldBonusCombo = 5;
    IntelligenceTable speedBaseOnNPCType{};
    IntelligenceTable timeEasyGateBaseOnNPCType{};
    IntelligenceTable timeHardGateBaseOnNPCType{};
    IntelligenceTable dollDeadBaseOnNPCType{};
    IntelligenceTable bridgeDelayBaseOnNPCType{};

    // Copies the remote values into this asset, in memory only.
    void SetRemoteData();

    static Config Read(const ContentReader& reader);
};

}  // namespace Doll
