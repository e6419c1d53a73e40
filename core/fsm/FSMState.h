#pragma once
#include <unordered_map>
#include <vector>

namespace Tamsort::Core::Runtime {

class FSM;
class FSMAction;

// A state of an FSM: its actions in registration order and its transitions by event id. The state does not own
// its actions; an action leaves every state's list when it is destroyed, and the other way round.
class FSMState {
public:
    FSMState(int id, FSM* owner);
    ~FSMState();
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;

    // The first destination given for an event id stays; another is logged as an error.
    void AddTransition(int id, FSMState* destinationState);
    FSMState* GetTransition(int eventId) const;
    // Appends the action; one already listed is logged and not added again, one owned elsewhere is logged and
    // added all the same.
    void AddAction(FSMAction* action);
    const std::vector<FSMAction*>& GetActions() const { return actions; }
    void SendEvent(int eventId);
    int GetId() const { return id; }

private:
    friend class FSMAction;

    int id;
    FSM* owner;
    std::unordered_map<int, FSMState*> transitionMap;
    std::vector<FSMAction*> actions;
};

}  // namespace Tamsort::Core::Runtime
