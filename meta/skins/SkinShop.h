#pragma once
#include "model/data/SkinCollection.h"

namespace Doll {

class PlayerProfile;

// The rules of getting a skin, shared by the shop and the end screen's bar. Each checks the player's state at
// the moment it is asked (gold can change while a screen is open), so a stale screen cannot overspend.
namespace SkinShop {

enum class Purchase { Bought, AlreadyOwned, LevelTooLow, NotEnoughGold, NoSuchSkin };

// Buys the skin with its gold price when the player does not own it, has reached its level and holds the gold;
// the skin is then owned and worn. Anything else changes nothing.
Purchase BuyWithGold(PlayerProfile& profile, const SkinData& skin);
// Counts one rewarded video watched for the skin (saved at once); the last one needed unlocks it for free.
// Returns true when it unlocked. An owned skin or one not offered by video counts nothing.
bool AddWatchedVideo(PlayerProfile& profile, const SkinData& skin);
// Videos watched for the skin so far.
int VideosWatched(PlayerProfile& profile, const SkinData& skin);
// True when some skin the player does not own is offered at his level and within his gold.
bool AnyAffordable(const PlayerProfile& profile, const SkinCollection& skins);

}  // namespace SkinShop
}  // namespace Doll
