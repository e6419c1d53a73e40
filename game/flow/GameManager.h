#pragma once
#include <memory>

#include "core/process/ProcessManager.h"
#include "core/singleton/Singleton.h"
#include "game/flow/GameData.h"
#include "game/flow/Pool.h"
#include "model/profile/PlayerProfile.h"
#include "services/ads/AdsTypes.h"

namespace Doll {

// Owner of the data assets, the player profile and the process manager for the whole application.
class GameManager : public Tamsort::Core::Runtime::Singleton<GameManager> {
public:
    static constexpr Tamsort::Core::Runtime::SingletonAttribute kSingletonAttribute{"GameManager", true};

    // The assets (shared, read-only but for remote values copied into config).
    Config config;
    Doll::GoldRewardData GoldRewardData;
    SpriteCollection spriteCollection;
    DataCollection dataCollection;
    NameData names;
    SkinCollection skinCollection;
    DailyRewardData dailyRewardData;
    DailyChallengeData dailyChallengeData;
    LeaderBoardData leaderBoardData;
    // Chosen at start-up from remote configuration.
    const LevelDatabase* levelDatabase = nullptr;
    const ColorDatabase* colorDatabase = nullptr;
    const RawLevelNPCData* dataRateNPC = nullptr;
    // The templates of the pooled objects and their take/return operations.
    Doll::Pool pool;

    std::unique_ptr<Doll::PlayerProfile> PlayerProfile;
    std::unique_ptr<Tamsort::Core::Runtime::ProcessManager> ProcessManager;

    // Copies the remote values into config and picks the level, NPC-rate and colour databases.
    void LoadDataByRemoteConfig();

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    void OnWatchedAds(const Tamsort::Ads::AdsStartEvent& e);
};

}  // namespace Doll
