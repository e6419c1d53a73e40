#pragma once
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/data/RunnerKinds.h"
#include "model/data/SkinKinds.h"
#include "model/profile/LevelRandomProfile.h"
#include "model/profile/TutorialProfile.h"

namespace Doll {

// How many kinds the skin lists hold and how many flags there are; saved indices are checked against them.
struct ProfileLimits {
    int hatCount = kHatKinds;
    int bodyCount = kBodyKinds;
    int petCount = kPetKinds;
    int flagCount = 1;
};

// The highest level index: the number shown to the player, one more, still fits an int.
inline constexpr int kMaxLevel = std::numeric_limits<int>::max() - 1;

// The player's saved state in memory. Everything is written back by SaveData (focus loss, quit, the end of
// a run and every reward), so a crash loses at most what happened since the last of those.
class PlayerProfile {
public:
    explicit PlayerProfile(ProfileLimits limits = {}) : limits_(limits) {}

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
    Doll::LevelRandomProfile LevelRandomProfile;
    Doll::TutorialProfile TutorialProfile;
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
    void UnlockSkin(SkinType skinType, int index, int gold);
    void Use(SkinType skinType, int index);
    void Remove(SkinType skinType, int index);

    const ProfileLimits& limits() const { return limits_; }

private:
    std::vector<int>* Owned(SkinType type);
    ProfileLimits limits_;
    std::optional<int> keptLevel_;  // the saved level while a session plays from another
};

}  // namespace Doll
