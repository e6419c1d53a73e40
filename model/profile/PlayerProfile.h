#pragma once
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/data/RunnerKinds.h"
#include "model/data/SkinKinds.h"
#include "model/profile/DailyChallengeProfile.h"
#include "model/profile/DailyRewardProfile.h"
#include "model/profile/LeaderBoardProfile.h"
#include "model/profile/LevelRandomProfile.h"
#include "model/profile/SettingsProfile.h"
#include "model/profile/LuckyRollProfile.h"
#include "model/profile/LuckySpinProfile.h"
#include "model/profile/TutorialProfile.h"

namespace Doll {

// How many kinds the skin lists hold and how many flags there are; saved indices are checked against them.
struct ProfileLimits {
    int hatCount = kHatKinds;
    int bodyCount = kBodyKinds;
    int petCount = kPetKinds;
    int flagCount = 1;
};

class SkinCollection;
struct DailyChallengeData;
struct DailyRewardData;

// The data assets the meta features' saved state is checked against and drawn from. Without them (tests of
// the saved keys alone) nothing is drawn and saved lists are kept as they are.
struct ProfileContent {
    const SkinCollection* skins = nullptr;
    const DailyRewardData* dailyReward = nullptr;
    const DailyChallengeData* dailyChallenge = nullptr;
    int rankStart = LeaderBoardProfile::kRankStart;
};

// The highest level index: the number shown to the player, one more, still fits an int.
inline constexpr int kMaxLevel = std::numeric_limits<int>::max() - 1;

// The player's saved state in memory. Everything is written back by SaveData (focus loss, quit, the end of
// a run and every reward), so a crash loses at most what happened since the last of those.
class PlayerProfile {
public:
    explicit PlayerProfile(ProfileLimits limits = {}, ProfileContent content = {})
        : LeaderBoardProfile(content.rankStart), limits_(limits), content_(content) {}
    // The sub-profiles refer to their owner.
    PlayerProfile(const PlayerProfile&) = delete;
    PlayerProfile& operator=(const PlayerProfile&) = delete;

    int level = 0;
    int gold = 10;
    HatType hatUse = HatType::None;
    BodyType bodyUse = BodyType::Tracksuit;
    PetType petUse = PetType::None;
    RunnerType playerType = RunnerType::Imposter;
    PetType petType = PetType::None;
    std::vector<int> hats, videohats, bodys, videobodys, pets, videopets;
    bool isSetNewName = false;
    int playerFlag = 0;
    std::string playerName = "Player001";
    Doll::DailyRewardProfile DailyRewardProfile{*this};
    Doll::DailyChallengeProfile DailyChallengeProfile{*this};
    Doll::LeaderBoardProfile LeaderBoardProfile;
    Doll::LevelRandomProfile LevelRandomProfile;
    Doll::TutorialProfile TutorialProfile;
    Doll::SettingsProfile SettingsProfile;
    Doll::LuckySpinProfile luckySpinProfile{*this};
    Doll::LuckyRollProfile luckyRollProfile{*this};
    // The time of the last save, on the game's time base; never moves backwards (DayClock).
    int LastOnlineTimeInSecs = 0;

    // Reads every saved value; one that is unreadable or out of range falls back to its default, or a quantity
    // (level, gold, video counts, the last time online) to the nearest bound of its range (logged by key).
    void LoadData();
    // Writes everything and flushes the store.
    void SaveData();

    // Adds value (negative to spend) and announces the new balance, which stays within 0 and the largest int.
    void ChangedGold(int value);
    // On to the next level; the last one, kMaxLevel, stays.
    void AdvanceLevel();
    // This session plays from `startLevel` (clamped to the levels there are) and goes on from there in memory;
    // SaveData keeps writing the level that was saved before.
    void PlayFrom(int startLevel);
    // Marks the skin owned, redraws the daily-reward days that offered it, pays `gold`, wears it, draws a new
    // lucky-roll target if it was one, and saves. An index the lists do not have changes nothing (logged).
    void UnlockSkin(SkinType skinType, int index, int gold);
    void Use(SkinType skinType, int index);
    void Remove(SkinType skinType, int index);
    // A new calendar day began since the last save (the daily reward's count, by the one clock rule).
    bool CheckNextDay() const { return DailyRewardProfile.isNextDay; }
    // The game regained focus: the daily reward is read again from the store (saved when focus was lost); on a
    // new day the day's challenges are drawn again.
    void ReadDailyAgain();
    // A session kept open over midnight: once the day turns, the daily reward offers the next day and three new
    // challenges are drawn (saved). True when the day turned.
    bool CheckDayTurn();

    bool Owns(SkinType type, int index) const;
    // The ownership flags (hats, bodys, pets) and the video counters (videohats, ...) of a kind.
    std::vector<int>& OwnedList(SkinType type);
    const std::vector<int>& OwnedList(SkinType type) const;
    std::vector<int>& VideoList(SkinType type);

    const ProfileLimits& limits() const { return limits_; }
    const ProfileContent& content() const { return content_; }

private:
    ProfileLimits limits_;
    ProfileContent content_;
    std::optional<int> keptLevel_;  // the saved level while a session plays from another
};

}  // namespace Doll
