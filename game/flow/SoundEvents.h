#pragma once
#include "core/events/EventManager.h"
#include "core/events/GameEvent.h"
#include "model/data/SoundType.h"

namespace Doll {

// A moment the player should hear: the rules raise it, the sound view plays it (or nothing, when there is none).
struct SoundEvent : Tamsort::Core::Runtime::GameEvent {
    explicit SoundEvent(SoundType type_) : type(type_) {}
    SoundType type;
};

inline void RaiseSound(SoundType type) { Tamsort::Core::Runtime::EventManager::Instance().Raise(SoundEvent(type)); }

}  // namespace Doll
