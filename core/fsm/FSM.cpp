/*
 * Runs a state machine in which the current state's actions receive enter, update, exit and
 * destroy calls. Start and SendEvent both lead to ChangeToState, which exits the old state and
 * enters the new one, while ProcessStateAction passes every such call on to the actions. States
 * must be added before Start can find them.
 */
#include "core/fsm/FSM.h"

#include "platform/util/Log.h"

namespace Tamsort::Core::Runtime {

FSM::FSM(std::string name_) : name(std::move(name_)) {}

// The machine owns the state and the caller gets a plain pointer to it. A duplicate id yields null
// and leaves the existing state untouched.
FSMState* FSM::AddState(int stateId) {
    if (stateMap.contains(stateId)) {
        Platform::Log::Warning("The FSM already contains: " + std::to_string(stateId));
        return nullptr;
    }
    auto state = std::make_unique<FSMState>(stateId, this);
    FSMState* raw = state.get();
    stateMap.emplace(stateId, std::move(state));
    return raw;
}

void FSM::Start(int stateId) {
    auto it = stateMap.find(stateId);
    if (it == stateMap.end()) {
        Platform::Log::Warning("The FSM doesn't contain: " + std::to_string(stateId));
        return;
    }
    ChangeToState(it->second.get());
}

void FSM::ChangeToState(FSMState* state) {
    if (!state) {
        Platform::Log::Warning("The FSM cannot change to a missing state");
        return;
    }
    // Exit actions run while the old state is still current, and enter actions once the new one
    // is, since ProcessStateAction compares against the current state as it walks. Changing to the
    // state already current exits and enters it again.
    if (currentState) ExitState(currentState);
    previousState = currentState;
    currentState = state;
    ProcessStateAction(state, StateActionType::OnEnter, 0.0f);
}

// Runs the enter actions only; the current and previous states stay as they are.
void FSM::EnterState(FSMState* state) {
    if (state) ProcessStateAction(state, StateActionType::OnEnter, 0.0f);
}

void FSM::ExitState(FSMState* state) { ProcessStateAction(state, StateActionType::OnExit, 0.0f); }

void FSM::Update(float dt) {
    if (currentState) ProcessStateAction(currentState, StateActionType::OnUpdate, dt);
}

void FSM::Destroy() {
    if (currentState) ProcessStateAction(currentState, StateActionType::OnDestroy, 0.0f);
}

void FSM::SendEvent(int eventId) {
    // Before the machine has started there is no current state, hence no transition either.
    if (FSMState* destination = ResolveTransition(eventId)) {
        ChangeToState(destination);
        return;
    }
    Platform::Log::Warning("The current state has no transition for event " + std::to_string(eventId));
}

// 0 also means that no state is current, so a state with id 0 cannot be told apart from a machine
// not yet started.
int FSM::GetCurrentState() const { return currentState ? currentState->GetId() : 0; }
int FSM::GetPreviousState() const { return previousState ? previousState->GetId() : 0; }

FSMState* FSM::ResolveTransition(int eventId) const {
    return currentState ? currentState->GetTransition(eventId) : nullptr;
}

void FSM::ProcessStateAction(FSMState* state, StateActionType actionType, float dt) {
    const FSMState* current = currentState;
    const auto& actions = state->GetActions();
    // The length is read at every step: an action added during the walk is reached in it.
    for (size_t i = 0; i < actions.size(); ++i) {
        // Stops the walk once an action has moved the machine to another state. If the second of
        // three actions sends such an event in OnUpdate, the change completes inside that call and
        // the third action gets no update.
        if (currentState != current) return;
        FSMAction* action = actions[i];
        switch (actionType) {
            case StateActionType::OnEnter:
                action->OnEnter();
                break;
            case StateActionType::OnExit:
                action->OnExit();
                break;
            case StateActionType::OnUpdate:
                action->OnUpdate(dt);
                break;
            case StateActionType::OnDestroy:
                action->OnDestroy();
                break;
        }
    }
}

}  // namespace Tamsort::Core::Runtime
