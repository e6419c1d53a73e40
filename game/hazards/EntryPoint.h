#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class Player;

// A checkpoint across the course: once the player has passed it, a revive puts him at its revive point.
class EntryPoint : public Platform::Component {
public:
    Platform::ObjRef<Platform::GameObject> revivePos;

    void OnTriggerEnter(Platform::Collider& other) override;

protected:
    // After the revive point is recorded.
    virtual void Passed(Platform::Collider& /*other*/, Player& /*player*/) {}
};

// The checkpoint at the glass bridge's entry: it also brings up the glass hint the first time.
class EntryGlassPoint : public EntryPoint {
protected:
    void Passed(Platform::Collider& other, Player& player) override;
};

}  // namespace Doll
