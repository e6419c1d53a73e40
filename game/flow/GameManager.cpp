/*
 * Sets up and keeps the state that lasts for the whole session. Init copies the shared assets,
 * then builds the process manager, the profile and the two lucky games in the order in which they
 * depend on each other. LoadDataByRemoteConfig may later point the level, NPC-rate and colour
 * choices at other databases. Update drives the timed processes, while focus, pause and quit
 * callbacks save the profile.
 */
#include "game/flow/GameManager.h"

#include "core/events/EventManager.h"
#include "core/utils/TimeUtils.h"
#include "platform/loop/Time.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/remoteconfig/RemoteConfigParameters.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"

namespace Doll {

using Tamsort::Core::Runtime::EventManager;
using Tamsort::RemoteConfig::RemoteConfigManager;
using Tamsort::RemoteConfig::RemoteConfigParameters;

namespace {

// Held outside any instance, so it can be set before a GameManager exists; Init reads it.
std::optional<int>& StartLevel() {
    static std::optional<int> level;
    return level;
}

}  // namespace

void GameManager::SetStartLevel(std::optional<int> level) { StartLevel() = level; }

void GameManager::Init() {
    // The assets are copied because remote values are later written into config; the shared data
    // stays unchanged.
    const GameData& data = GameData::Shared();
    config = data.config;
    GoldRewardData = data.GoldRewardData;
    spriteCollection = data.spriteCollection;
    dataCollection = data.dataCollection;
    names = data.names;
    skinCollection = data.skinCollection;
    dailyRewardData = data.dailyRewardData;
    luckyRollData = data.luckyRollData;
    luckySpinData = data.luckySpinData;
    dataSmashingHammer = data.dataSmashingHammer;
    dailyChallengeData = data.dailyChallengeData;
    leaderBoardData = data.leaderBoardData;
    // These three point into this object's own dataCollection, so its lists must not be resized or
    // replaced while the pointers are in use. Index 0 is the choice until remote configuration is
    // applied.
    levelDatabase = &dataCollection.GetLevelDatabase(0);
    colorDatabase = &dataCollection.GetColorDatabase(0);
    dataRateNPC = &dataCollection.GetRateNPCDatabases(0);

    ProcessManager = std::make_unique<Tamsort::Core::Runtime::ProcessManager>();
    names.Init();
    ProfileLimits limits;
    limits.flagCount = static_cast<int>(spriteCollection.flags.size());
    ProfileContent content;
    // The profile is given the addresses of this object's copies, which therefore have to be
    // filled before this point.
    content.skins = &skinCollection;
    content.dailyReward = &dailyRewardData;
    content.dailyChallenge = &dailyChallengeData;
    content.rankStart = leaderBoardData.rankStart;
    PlayerProfile = std::make_unique<Doll::PlayerProfile>(limits, content);
    PlayerProfile->LoadData();
    // Comes after LoadData, so the chosen start level takes precedence over the one just loaded.
    if (StartLevel()) PlayerProfile->PlayFrom(*StartLevel());
    luckyRoll = std::make_unique<Doll::LuckyRoll>(PlayerProfile->luckyRollProfile, luckyRollData, skinCollection,
                                                  *ProcessManager);
    // Gets the last time online from the loaded profile together with the present time, so the
    // profile must be loaded first.
    luckyRoll->Init(PlayerProfile->LastOnlineTimeInSecs, Tamsort::Core::Runtime::TimeUtils::GetCurrentTimeInSecond());
    luckySpin = std::make_unique<LuckySpin>(*PlayerProfile, luckySpinData, skinCollection, config, *ProcessManager);
    luckySpin->Init();
}

void GameManager::Start() {
    Platform::Time::SetTargetFrameRate(60);
    EventManager::Instance().AddListener<Tamsort::Ads::AdsStartEvent, GameManager>(this, &GameManager::OnWatchedAds);
}

void GameManager::Update() {
    if (ProcessManager) ProcessManager->UpdateProcesses(Platform::Time::deltaTime());
}

void GameManager::OnWatchedAds(const Tamsort::Ads::AdsStartEvent& e) {
    using Tamsort::Ads::AdsType;
    using Events = Tamsort::Tracking::TrackingEvent;
    if (e.adsType == AdsType::Rewarded)
        Tamsort::Tracking::TrackingManager::TrackEvent(Events::reward_watched);
    else if (e.adsType == AdsType::Interstitial)
        Tamsort::Tracking::TrackingManager::TrackEvent(Events::interstitial_watched);
}

// Without a remote manager both indices fall back to 0. LEVEL_DATA picks the level and the
// NPC-rate database together, so entries with the same index belong together. Indices are wrapped:
// in a list of three, 4 gives entry 1 and -1 gives entry 2.
void GameManager::LoadDataByRemoteConfig() {
    config.SetRemoteData();
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    const int levelData = remote ? remote->GetInt(RemoteConfigParameters::LEVEL_DATA, 0) : 0;
    levelDatabase = &dataCollection.GetLevelDatabase(levelData);
    dataRateNPC = &dataCollection.GetRateNPCDatabases(levelData);
    const int colorData = remote ? remote->GetInt(RemoteConfigParameters::COLOR_DATA, 0) : 0;
    colorDatabase = &dataCollection.GetColorDatabase(colorData);
}

// Regaining focus reads the daily state again, as the day may have changed meanwhile; losing it
// saves. Before Init has made the profile there is nothing to do.
void GameManager::OnApplicationFocus(bool hasFocus) {
    if (!PlayerProfile) return;
    if (hasFocus)
        PlayerProfile->ReadDailyAgain();
    else
        PlayerProfile->SaveData();
}

// Paused (sent to the background, out of focus, or behind a full-screen ad) the game stops where it is and
// its progress is saved; it resumes at the time scale it had, unless something set another meanwhile (a revive
// granted by the ad that paused it starts the world again).
void GameManager::OnApplicationPause(bool paused) {
    if (ProcessManager) ProcessManager->PauseProcesses(paused);
    if (paused) {
        timeScaleWhilePaused_ = Platform::Time::timeScale();
        Platform::Time::SetTimeScale(0.0f);
        if (PlayerProfile) PlayerProfile->SaveData();
    } else if (Platform::Time::timeScale() == 0.0f) {
        Platform::Time::SetTimeScale(timeScaleWhilePaused_);
    }
}

// The null checks here and in the other callbacks cover a call that arrives before Init has built
// the profile.
void GameManager::OnApplicationQuit() {
    if (PlayerProfile) PlayerProfile->SaveData();
}

// Undoes the registration made in Start, not in Init.
void GameManager::OnDestroy() {
    EventManager::Instance().RemoveListener<Tamsort::Ads::AdsStartEvent, GameManager>(this, &GameManager::OnWatchedAds);
}

}  // namespace Doll
