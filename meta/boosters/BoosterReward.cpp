#include "meta/boosters/BoosterReward.h"

#include "core/events/EventManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/ViewEvents.h"
#include "model/data/BoosterData.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"

namespace Doll {

using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingManager;
using Tamsort::Tracking::TrackingParameter;

namespace {

void PayFreeGold(Platform::Transform* coinsFrom) {
    // A view flying the coins credits what is still in flight if the game stops first, so a watched video's
    // gold is never lost.
    const GoldEarnedEvent earned(kFreeGold, coinsFrom);
    Tamsort::Core::Runtime::EventManager::Instance().Raise(earned);
    if (earned.taken) return;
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
