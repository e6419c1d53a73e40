#pragma once
#include <vector>

namespace Tamsort::Core::Runtime {

class FSMState;

// Work a state does on entering, each update, on leaving and when the machine is destroyed. Constructing an
// action registers it with its state, so a state's actions run in construction order. Whoever constructs an
// action owns it.
class FSMAction {
public:
    explicit FSMAction(FSMState* owner);
    virtual ~FSMAction();
    FSMAction(const FSMAction&) = delete;
    FSMAction& operator=(const FSMAction&) = delete;

    // The state given at construction; null once that state is destroyed.
    FSMState* GetOwner() const { return owner; }

    virtual void OnEnter() {}
    virtual void OnUpdate(float dt) {}
    virtual void OnExit() {}
    virtual void OnDestroy() {}

private:
    friend class FSMState;

    FSMState* owner;
    std::vector<FSMState*> listedIn;  // states whose action list holds this action
};

}  // namespace Tamsort::Core::Runtime
