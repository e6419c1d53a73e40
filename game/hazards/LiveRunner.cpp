/*
 * Tells whether a runner still counts as alive, asking the AI state only of NPCs that have one.
 */
#include "game/hazards/LiveRunner.h"

#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"

namespace Doll {

bool IsLiveRunner(const Character& runner) {
    if (runner.isDied) return false;
    const auto* npc = dynamic_cast<const NPC*>(&runner);
    return !npc || !npc->AiBehaviour || npc->AiBehaviour->CurrentState() != AIState::Dead;
}

}  // namespace Doll
