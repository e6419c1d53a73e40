/*
 * Reads the game's JSON assets into one GameData and keeps a single shared copy. Shared loads it
 * on first use unless SetShared has already supplied one.
 */
#include "game/flow/GameData.h"

#include <memory>

#include "model/data/ContentReader.h"

namespace Doll {
namespace {

// A function-local static is built on first call, so it does not depend on the initialisation
// order of other globals.
std::unique_ptr<GameData>& SharedSlot() {
    static std::unique_ptr<GameData> data;
    return data;
}

template <class T>
T ReadAsset(const char* file) {
    // The parsed document lives only until this function returns, so what T::Read returns must not
    // point into it.
    Platform::Json storage;
    return T::Read(ContentReader::Open(file, storage));
}

}  // namespace

GameData GameData::Load() {
    GameData d;
    d.config = ReadAsset<Config>("config.json");
    d.GoldRewardData = ReadAsset<Doll::GoldRewardData>("gold_reward.json");
    d.spriteCollection = ReadAsset<SpriteCollection>("sprites.json");
    d.dataCollection = ReadAsset<DataCollection>("data_collection.json");
    d.names = ReadAsset<NameData>("names.json");
    d.skinCollection = ReadAsset<SkinCollection>("skins.json");
    d.dailyRewardData = ReadAsset<DailyRewardData>("daily_reward.json");
    d.luckyRollData = ReadAsset<LuckyRollData>("lucky_roll.json");
    // Needs both assets, so it must stay after skins.json is read.
    d.luckyRollData.CheckTargets(d.skinCollection);
    d.luckySpinData = ReadAsset<LuckySpinData>("lucky_spin.json");
    d.dataSmashingHammer = ReadAsset<SmashingHammerData>("smashing_hammer.json");
    d.dailyChallengeData = ReadAsset<DailyChallengeData>("daily_challenge.json");
    d.leaderBoardData = ReadAsset<LeaderBoardData>("leader_board.json");
    return d;
}

const GameData& GameData::Shared() {
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<GameData>(Load());
    return *slot;
}

// Replaces and destroys the previous data: references obtained earlier from Shared are dangling
// afterwards.
void GameData::SetShared(GameData data) { SharedSlot() = std::make_unique<GameData>(std::move(data)); }

}  // namespace Doll
