#pragma once
#include <memory>
#include <optional>

#include "core/process/ProcessManager.h"
#include "core/singleton/Singleton.h"
#include "game/flow/GameData.h"
#include "game/flow/Pool.h"
#include "meta/luckyroll/LuckyRoll.h"
#include "meta/luckyspin/LuckySpin.h"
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
    Doll::LuckyRollData luckyRollData;
    LuckySpinData luckySpinData;
    SmashingHammerData dataSmashingHammer;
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
    // The lucky roll's rules over the profile's saved state (after ProcessManager: destroyed before it).
    std::unique_ptr<Doll::LuckyRoll> luckyRoll;
    std::unique_ptr<Doll::LuckySpin> luckySpin;

    // The level every GameManager made from now on starts its session at instead of the saved one (a designer's
    // or the bot's choice; the saved level is kept); none for the saved level.
    static void SetStartLevel(std::optional<int> level);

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

    float timeScaleWhilePaused_ = 1.0f;
};

}  // namespace Doll
