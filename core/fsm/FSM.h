#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "core/fsm/FSMAction.h"
#include "core/fsm/FSMState.h"

namespace Tamsort::Core::Runtime {

// Which notification a state's actions receive.
enum class StateActionType { OnEnter = 1, OnExit = 2, OnUpdate = 3, OnDestroy = 4 };

// A finite state machine of states with integer ids. Misuse (unknown ids, duplicates, missing transitions) is
// logged and otherwise ignored; nothing here throws.
class FSM {
public:
    explicit FSM(std::string name);
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    const std::string& Name() const { return name; }

    // The new state, or null (with a warning) when the id is taken.
    FSMState* AddState(int name);
    // Enters the state with that id; an unknown id is logged and changes nothing.
    void Start(int stateId);
    // Exit actions of the current state, then both fields change, then enter actions of the destination.
    // The destination may be the current state.
    void ChangeToState(FSMState* state);
    // Enter actions of the state, without changing state.
    void EnterState(FSMState* state);
    void Update(float dt);
    // OnDestroy to the current state's actions only.
    void Destroy();
    // Follows the current state's transition for the event; none (or no current state) is logged.
    void SendEvent(int eventId);

    // Ids of the current and previous state; 0 when there is none.
    int GetCurrentState() const;
    int GetPreviousState() const;

private:
    void ExitState(FSMState* state);
    FSMState* ResolveTransition(int eventId) const;
    // Walks the state's actions, picking up actions added on the way, and stops silently once an action has
    // changed the machine's state.
    void ProcessStateAction(FSMState* state, StateActionType actionType, float dt);

    std::string name;
    FSMState* currentState = nullptr;
    FSMState* previousState = nullptr;
    std::unordered_map<int, std::unique_ptr<FSMState>> stateMap;
};

}  // namespace Tamsort::Core::Runtime
