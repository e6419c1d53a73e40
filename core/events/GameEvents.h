#pragma once
#include "core/events/GameEvent.h"

// The game's events whose fields are plain values. Events that carry game types (ad kinds, skin items) are
// declared beside those types.
namespace Tamsort::Core::Runtime {

// The remote configuration fetch has ended.
struct RemoteConfigFetched : GameEvent {};

// The player's runner touched a mini-game door.
struct DoorInEvent : GameEvent {};

// The gold balance changed; gold is the new balance.
struct GoldChangeEvent : GameEvent {
    explicit GoldChangeEvent(int gold_ = 0) : gold(gold_) {}
    int gold;
};

// A lucky-roll board item was collected.
struct CollectItemRollEvent : GameEvent {
    CollectItemRollEvent(int typeRoll_ = 0, int idRoll_ = 0) : typeRoll(typeRoll_), idRoll(idRoll_) {}
    int typeRoll;
    int idRoll;
};

struct NPCObstacleEvent : GameEvent {
    explicit NPCObstacleEvent(bool isObstacle_ = false) : isObstacle(isObstacle_) {}
    bool isObstacle;
};

struct BossAttackEvent : GameEvent {};
struct RewardedAdsWatchedEvent : GameEvent {};
struct InterAdsWatchedEvent : GameEvent {};

}  // namespace Tamsort::Core::Runtime
