/*
 * Carries out the gold and video ways of getting a skin directly on the player's profile. Both end
 * in UnlockSkin, with the skin's price for a purchase and 0 for videos, and both turn away an
 * owned skin before that. Video counts sit in one list per skin type, which Counter reaches by the
 * skin's index.
 */
#include "meta/skins/SkinShop.h"

#include "model/profile/PlayerProfile.h"

namespace Doll::SkinShop {
namespace {

// Null when the index lies outside the list, so callers test it first. The pointer aims into the
// profile's own list and holds only until that list is resized.
int* Counter(PlayerProfile& profile, const SkinData& skin) {
    std::vector<int>& videos = profile.VideoList(skin.skinType);
    return skin.index >= 0 && skin.index < static_cast<int>(videos.size()) ? &videos[static_cast<size_t>(skin.index)]
                                                                           : nullptr;
}

}  // namespace

Purchase BuyWithGold(PlayerProfile& profile, const SkinData& skin) {
    if (skin.index < 0 || skin.index >= static_cast<int>(profile.OwnedList(skin.skinType).size()))
        return Purchase::NoSuchSkin;
    // The order picks the answer: an owned skin that also costs too much reports AlreadyOwned.
    if (profile.Owns(skin.skinType, skin.index)) return Purchase::AlreadyOwned;
    if (!LevelReached(skin, profile.level)) return Purchase::LevelTooLow;
    if (profile.gold < skin.gold) return Purchase::NotEnoughGold;
    profile.UnlockSkin(skin.skinType, skin.index, skin.gold);
    return Purchase::Bought;
}

bool AddWatchedVideo(PlayerProfile& profile, const SkinData& skin) {
    int* watched = Counter(profile, skin);
    if (!watched || skin.video <= 0 || profile.Owns(skin.skinType, skin.index)) return false;
    // The count stops at the number needed. With video = 3, a count of 2 becomes 3 and unlocks; a
    // count already at 3 stays there and still unlocks.
    if (*watched < skin.video) ++*watched;
    if (*watched < skin.video) {
        profile.SaveData();  // a watched video counts even if the game stops now
        return false;
    }
    profile.UnlockSkin(skin.skinType, skin.index, 0);
    return true;
}

int VideosWatched(PlayerProfile& profile, const SkinData& skin) {
    const int* watched = Counter(profile, skin);
    return watched ? *watched : 0;
}

bool AnyAffordable(const PlayerProfile& profile, const SkinCollection& skins) {
    for (SkinType type : {SkinType::Hat, SkinType::Body, SkinType::Pet})
        for (const SkinData& s : skins.Of(type))
            if (!profile.Owns(type, s.index) && s.gold > 0 && LevelReached(s, profile.level) && profile.gold >= s.gold)
                return true;
    return false;
}

}  // namespace Doll::SkinShop
