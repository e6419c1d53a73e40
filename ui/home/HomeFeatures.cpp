#include "ui/home/HomeFeatures.h"

#include "game/flow/GameManager.h"
#include "meta/skins/SkinShop.h"

namespace Doll::HomeFeatures {

bool DailyRewardWaiting() { return false; }
bool DailyChallengeCanShowNoti() { return false; }
bool LuckySpinFree() { return false; }
bool LuckyRollFree() { return false; }

bool SkinAffordable() {
    const GameManager* game = GameManager::Instance();
    return game && game->PlayerProfile && SkinShop::AnyAffordable(*game->PlayerProfile, game->skinCollection);
}

}  // namespace Doll::HomeFeatures
