#pragma once
#include "platform/scene/Component.h"

namespace Doll {

// A fall-out volume below the course: a runner entering it has fallen off. An NPC is taken off the course
// (respawned or returned to the pool); the player's run ends as a loss.
class LoseCheck : public Platform::Component {
public:
    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Doll
