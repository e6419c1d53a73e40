#pragma once
#include "game/hazards/RunnerOnce.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class TugController;

// The volume inside a tug-of-war hole: whatever is dragged over it falls in. A runner falls when its body
// does, once in its life; the player's fall loses the run, once.
class HoleTug : public Platform::Component {
public:
    Platform::ObjRef<TugController> _tugController;
    bool fall = false;  // the player has fallen in

    void OnEnable() override;
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    RunnerOnce fallen_;
};

}  // namespace Doll
