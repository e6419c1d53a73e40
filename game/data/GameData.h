#pragma once
#include "game/data/Config.h"
#include "game/data/DataCollection.h"
#include "game/data/GoldRewardData.h"
#include "game/data/NameData.h"
#include "game/data/SpriteCollection.h"

namespace Doll {

// Every data asset of the game, read once at start-up from assets/data.
struct GameData {
    Config config;
    Doll::GoldRewardData GoldRewardData;
    SpriteCollection spriteCollection;
    DataCollection dataCollection;
    NameData names;

    // Reads every asset; a content fault throws ContentError naming the file and field.
    static GameData Load();

    // The assets read at start-up (loaded on first use when start-up did not).
    static const GameData& Shared();
    static void SetShared(GameData data);
};

}  // namespace Doll
