/*
 * Builds the NPC's state machine and switches it. InitFSM makes the six states, ties one action to
 * each and registers the events each state accepts; ChangeState picks its target directly by id,
 * without going through those events. The actions call back into ChangeState and read the waits
 * and flags kept here, so those values have to be set before the switch. The AIState values double
 * as state ids and as array positions.
 */
#include "game/runners/NPCAIBehaviour.h"

#include "core/fsm/FSMState.h"
#include "game/runners/NPCActions.h"

namespace Doll {

using Tamsort::Core::Runtime::FSM;

// Init is called here because a virtual call made during the base constructor would not yet reach
// this class's InitFSM.
NPCAIBehaviour::NPCAIBehaviour(NPC* controller) : AIBehaviour(controller) { Init(); }

// The machine goes first, telling the current state's actions; the actions go after it.
NPCAIBehaviour::~NPCAIBehaviour() { Dispose(); }

void NPCAIBehaviour::InitFSM() {
    fsm = std::make_unique<FSM>("NPC FSM");
    idleState = fsm->AddState(static_cast<int>(AIState::Idle));
    moveState = fsm->AddState(static_cast<int>(AIState::Move));
    jumpState = fsm->AddState(static_cast<int>(AIState::Jump));
    fallState = fsm->AddState(static_cast<int>(AIState::Fall));
    deadState = fsm->AddState(static_cast<int>(AIState::Dead));
    freezeState = fsm->AddState(static_cast<int>(AIState::Freeze));

    idleAction = std::make_unique<IdleAction>(idleState, aiController, this);
    moveAction = std::make_unique<MoveAction>(moveState, aiController, this);
    jumpAction = std::make_unique<JumpAction>(jumpState, aiController, this);
    fallAction = std::make_unique<FallAction>(fallState, aiController, this);
    deadAction = std::make_unique<DeadAction>(deadState, aiController, this);
    freezeAction = std::make_unique<FreezeAction>(freezeState, aiController, this);

    using T = FSMTransition;
    auto to = [](T t) { return static_cast<int>(t); };
    // Event ToX always leads to state X.
    FSMState* const byEvent[kAIStateCount] = {idleState, moveState, jumpState, fallState, deadState, freezeState};
    auto add = [&](FSMState* from, std::initializer_list<T> events) {
        // The event's own value is the index into byEvent, so FSMTransition must number its events
        // in the order Idle, Move, Jump, Fall, Dead, Freeze.
        for (T t : events) from->AddTransition(to(t), byEvent[to(t)]);
    };
    add(idleState, {T::ToMove, T::ToJump, T::ToFall, T::ToDead});
    add(moveState, {T::ToIdle, T::ToJump, T::ToFall, T::ToDead, T::ToFreeze});
    add(jumpState, {T::ToIdle, T::ToDead});
    add(fallState, {T::ToIdle, T::ToJump, T::ToDead});
    add(deadState, {T::ToIdle});
    add(freezeState, {T::ToIdle, T::ToMove, T::ToDead, T::ToJump, T::ToFall});
}

void NPCAIBehaviour::ChangeState(AIState newState) {
    const int id = static_cast<int>(newState);
    if (id < 0 || id >= kAIStateCount || !fsm || id == fsm->GetCurrentState()) return;
    FSMState* const states[kAIStateCount] = {idleState, moveState, jumpState, fallState, deadState, freezeState};
    // Stored before the switch: an action that changes state again while entering then leaves the
    // newest state here, not the older one.
    currentState_ = newState;
    fsm->ChangeToState(states[id]);
}

void NPCAIBehaviour::StartCalculating() {
    AIBehaviour::StartCalculating();
    if (fsm) fsm->Start(static_cast<int>(AIState::Idle));
}

void NPCAIBehaviour::ResetSettings() {
    idleWaitTime_ = 0.0f;
    jumpDestination_ = glm::vec3(0.0f);
    isFallInBakeGate_ = false;
}

}  // namespace Doll
