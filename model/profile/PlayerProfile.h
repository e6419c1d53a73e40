#pragma once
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

    // Reads every saved value; one that is unreadable or out of range falls back to its default (logged).
    void LoadData();
    // Writes everything and flushes the store.
    void SaveData();

    // Adds value (negative to spend) and announces the new balance.
    void ChangedGold(int value);
    void UnlockSkin(SkinType skinType, int index, int gold);
    void Use(SkinType skinType, int index);
    void Remove(SkinType skinType, int index);

    const ProfileLimits& limits() const { return limits_; }

private:
    std::vector<int>* Owned(SkinType type);
    ProfileLimits limits_;
};

}  // namespace Doll
