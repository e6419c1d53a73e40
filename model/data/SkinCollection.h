#pragma once
#include <optional>
#include <vector>

#include "model/data/SkinKinds.h"

namespace Doll {

class ContentReader;
class PlayerProfile;

// One skin of the catalogue. Its index is the value of its HatType, BodyType or PetType; the profile's lists,
// the pictures and the shop items are indexed by it.
struct SkinData {
    SkinType skinType = SkinType::Hat;
    int index = 0;
    int gold = 0;         // price
    int video = 0;        // rewarded videos that unlock it; 0: not offered by video
    int levelUnlock = 0;  // the level number, as shown to the player (from 1), from which it is offered

    HatType hatType() const { return skinType == SkinType::Hat ? static_cast<HatType>(index) : HatType::None; }
    BodyType bodytype() const { return skinType == SkinType::Body ? static_cast<BodyType>(index) : BodyType::None; }
    PetType petType() const { return skinType == SkinType::Pet ? static_cast<PetType>(index) : PetType::None; }
};

// The one rule of when a skin is offered, shared by the shop, the end screen's bar and the reward pickers:
// from the level it names, as the player sees it (the stored level counts from 0, so stored + 1).
bool LevelReached(const SkinData& skin, int storedLevel);

// Progress towards the next skin that unlocks by level: exactly 1 on the level that unlocks it; no skin once
// none is left to reach.
struct SkinReceive {
    float progress = 0.0f;
    std::optional<SkinData> skin;
};

// `skinUnlock` sorted by levelUnlock ascending; `storedLevel` counts from 0. An empty list has no skin to reach.
SkinReceive GetSkinReceive(const std::vector<SkinData>& skinUnlock, int storedLevel);

// What a reward that names a video class gives: an unowned skin of that class, or gold when none is left.
struct SkinReward {
    RewardItemType type = RewardItemType::GoldReplace;  // Hat, Body or GoldReplace
    int value = 0;                                      // the skin's index, or the gold
};

// Every hat, body and pet with its price, videos and unlock level (assets/data/skins.json).
class SkinCollection {
public:
    // By index: every kind of the enumerations, each once.
    std::vector<SkinData> HatDatas, BodyDatas, PetDatas;
    // The skins with levelUnlock above 0, by levelUnlock ascending (ties keep catalogue order).
    std::vector<SkinData> skinUnlock;

    const std::vector<SkinData>& Of(SkinType type) const;
    // nullptr for an index the catalogue does not have.
    const SkinData* Find(SkinType type, int index) const;

    // The next skin to reach by level, for the end screen.
    SkinReceive GetSkinReceive(int storedLevel) const { return Doll::GetSkinReceive(skinUnlock, storedLevel); }

    // A random skin the player does not own, offered at his level, that needs exactly numRwd videos (GetHat,
    // GetBody), the same but not `id` (GetHat2, GetBody2), or two videos or more and not `id` (GetHatAll,
    // GetBodyAll). None (99) when no skin passes.
    HatType GetHat(const PlayerProfile& profile, int numRwd) const;
    BodyType GetBody(const PlayerProfile& profile, int numRwd) const;
    HatType GetHat2(const PlayerProfile& profile, int numRwd, int id) const;
    BodyType GetBody2(const PlayerProfile& profile, int numRwd, int id) const;
    HatType GetHatAll(const PlayerProfile& profile, int id) const;
    BodyType GetBodyAll(const PlayerProfile& profile, int id) const;

    // GetHat / GetBody, or `goldReplace` gold when no unowned skin of the class is left.
    SkinReward HatOrGold(const PlayerProfile& profile, int numRwd, int goldReplace) const;
    SkinReward BodyOrGold(const PlayerProfile& profile, int numRwd, int goldReplace) const;

    // Rows {"name": enumerator name, "skintype": "Hat" | "Body" | "Pet" (any case), "price", "ads",
    // "levelUnlock"}; a row naming no kind, a kind named twice or a kind left out is a content fault.
    static SkinCollection Read(const ContentReader& reader);

private:
    template <class Test>
    int Pick(SkinType type, const PlayerProfile& profile, Test test) const;
};

}  // namespace Doll
