#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class SmashingHammerController;

// On the hammer-swinging character: relays the swing's impact event ("Smash") from its animator to the stage.
class EventSmashing : public Platform::Component {
public:
    Platform::ObjRef<SmashingHammerController> controller;

    void Awake() override;
    void Smash();
};

}  // namespace Doll
