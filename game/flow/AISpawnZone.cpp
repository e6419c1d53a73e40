/*
 * Picks random NPC start positions inside a rectangle on the ground plane, whose edges Awake takes
 * once from two corner objects, so it must run before RandomPos and later moves of the corners
 * have no effect.
 */
#include "game/flow/AISpawnZone.h"

#include "platform/scene/GameObject.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

namespace Doll {

void AISpawnZone::Awake() {
    Platform::GameObject* top = leftTop.Get();
    Platform::GameObject* bottom = rightBottom.Get();
    if (!top || !bottom) {
        Platform::Log::Error("AISpawnZone \"" + gameObject()->name() + "\" lacks a corner; NPCs spawn at its origin");
        // One missing corner is enough to shrink the zone to a single point; RandomPos then
        // repeats this x and z, still at the default height.
        const glm::vec3 p = transform().position();
        topLine = bottomLine = p.z;
        leftLine = rightLine = p.x;
        return;
    }
    topLine = top->transform().position().z;
    bottomLine = bottom->transform().position().z;
    leftLine = top->transform().position().x;
    rightLine = bottom->transform().position().x;
}

glm::vec3 AISpawnZone::RandomPos() const {
    const float x = Platform::Random::Range(leftLine, rightLine);
    const float z = Platform::Random::Range(bottomLine, topLine);
    return {x, defaultyPos, z};
}

}  // namespace Doll
