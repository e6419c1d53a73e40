#pragma once
#include "core/events/GameEvent.h"
#include "model/data/SkinKinds.h"

namespace Doll {

// The hat now worn (None after removal).
struct HatChangeEvent : Tamsort::Core::Runtime::GameEvent {
    explicit HatChangeEvent(Doll::HatType hat = Doll::HatType::None) : HatType(hat) {}
    Doll::HatType HatType;
};

// The body now worn (Tracksuit after removal).
struct BodyChangeEvent : Tamsort::Core::Runtime::GameEvent {
    explicit BodyChangeEvent(Doll::BodyType body = Doll::BodyType::Tracksuit) : BodyType(body) {}
    Doll::BodyType BodyType;
};

// The pet now following the player (None after removal).
struct PetChangeEvent : Tamsort::Core::Runtime::GameEvent {
    explicit PetChangeEvent(Doll::PetType pet = Doll::PetType::None) : PetType(pet) {}
    Doll::PetType PetType;
};

}  // namespace Doll
