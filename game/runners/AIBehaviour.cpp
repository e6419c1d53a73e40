/*
 * Passes ticks, state queries and teardown to the state machine whenever one exists.
 */
#include "game/runners/AIBehaviour.h"

namespace Doll {

AIBehaviour::~AIBehaviour() = default;

void AIBehaviour::Update(float dt) {
    if (isCalculating && fsm) fsm->Update(dt);
}

AIState AIBehaviour::GetCurrentState() const {
    return fsm ? static_cast<AIState>(fsm->GetCurrentState()) : AIState::Idle;
}

void AIBehaviour::Dispose() {
    // Already null while Destroy runs, so nothing that call reaches may dereference it.
    aiController = nullptr;
    if (fsm) fsm->Destroy();
    fsm.reset();
}

}  // namespace Doll
