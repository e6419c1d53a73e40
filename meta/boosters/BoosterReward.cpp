#include "meta/boosters/BoosterReward.h"

#include "game/flow/GameManager.h"
#include "meta/boosters/BoosterData.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "ui/reward/ParticleAttractorManager.h"

namespace Doll {

using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingManager;
using Tamsort::Tracking::TrackingParameter;

namespace {

void PayFreeGold(Platform::Transform* coinsFrom) {
    // The coins' manager credits what is still in flight if the game stops first, so a watched video's gold
    // is never lost.
    if (ParticleAttractorManager* coins = ParticleAttractorManager::Instance()) {
        coins->Pay(coinsFrom, kFreeGold);
        return;
    }
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->PlayerProfile) return;
    gm->PlayerProfile->ChangedGold(kFreeGold);
    gm->PlayerProfile->SaveData();
}

}  // namespace

void OnBoosterRewarded(BoosterType type, Platform::Transform* coinsFrom) {
    if (type == BoosterType::FreeGold) PayFreeGold(coinsFrom);
    TrackingManager::TrackEvent(TrackingEvent::reward_complete, TrackingParameter::ad_place,
                                TrackingParameter::booster);
    TrackingManager::TrackEvent(TrackingEvent::booster_use, TrackingParameter::booster, BoosterName(type));
}

}  // namespace Doll
