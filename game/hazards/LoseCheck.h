#pragma once
#include "platform/scene/Component.h"

namespace Doll {

class Character;

// A fall-out volume below the course: a runner entering it has fallen off. An NPC is taken off the course
// (respawned or returned to the pool); the player's run ends as a loss.
class LoseCheck : public Platform::Component {
public:
    // `runner` has fallen off the course: taken as above, once per life however many volumes it meets.
    static void Fall(Character& runner);

    void OnTriggerEnter(Platform::Collider& other) override;
};

}  // namespace Doll
