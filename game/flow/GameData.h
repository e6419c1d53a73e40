#pragma once
#include "game/flow/DataCollection.h"
#include "model/data/Config.h"
#include "model/data/DailyChallengeData.h"
#include "model/data/DailyRewardData.h"
#include "model/data/GoldRewardData.h"
#include "model/data/LuckyRollData.h"
#include "model/data/LuckySpinData.h"
#include "model/data/LeaderBoardData.h"
#include "model/data/NameData.h"
#include "model/data/SmashingHammerData.h"
#include "model/data/SkinCollection.h"
#include "model/data/SpriteCollection.h"

namespace Doll {

// Every data asset of the game, read once at start-up from assets/data.
struct GameData {
    Config config;
    Doll::GoldRewardData GoldRewardData;
    SpriteCollection spriteCollection;
    DataCollection dataCollection;
    NameData names;
    SkinCollection skinCollection;
    DailyRewardData dailyRewardData;
    LuckyRollData luckyRollData;
    LuckySpinData luckySpinData;
    SmashingHammerData dataSmashingHammer;
    DailyChallengeData dailyChallengeData;
    LeaderBoardData leaderBoardData;

    // Reads every asset; a content fault throws ContentError naming the file and field.
    static GameData Load();

    // The assets read at start-up (loaded on first use when start-up did not).
    static const GameData& Shared();
    static void SetShared(GameData data);
};

}  // namespace Doll
