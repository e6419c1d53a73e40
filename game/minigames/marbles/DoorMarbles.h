#pragma once
#include "game/hazards/RunnerOnce.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class MarblesController;

// A gate of a marbles station, its sign naming how many marbles must go in: the player walking through
// opens the station's game with that target.
class DoorMarbles : public Platform::Component {
public:
    static constexpr int kMinTarget = 1;
    static constexpr int kMaxTarget = 5;

    Platform::ObjRef<MarblesController> _marblesController;
    int countball = 1;
    Platform::ObjRef<Platform::GameObject> icon;  // the gate's number sign

    void OnTriggerEnter(Platform::Collider& other) override;

private:
    RunnerOnce passed_;
};

}  // namespace Doll
