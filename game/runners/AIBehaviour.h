#pragma once
#include <memory>

#include "core/fsm/FSM.h"
#include "game/runners/AIState.h"

namespace Doll {

class NPC;

// Decides what an NPC does each tick through a state machine. Ticks reach the machine only while calculating.
class AIBehaviour {
public:
    explicit AIBehaviour(NPC* controller) : aiController(controller) {}
    virtual ~AIBehaviour();
    AIBehaviour(const AIBehaviour&) = delete;
    AIBehaviour& operator=(const AIBehaviour&) = delete;

    void Init() { InitFSM(); }
    void Update(float dt);
    // The machine's current state (Idle before it has been started).
    AIState GetCurrentState() const;
    virtual void ChangeState(AIState newState) = 0;
    virtual void StartCalculating() { isCalculating = true; }
    // Freezes the machine in its state, without exit actions.
    virtual void Stop() { isCalculating = false; }
    bool IsCalculating() const { return isCalculating; }

protected:
    virtual void InitFSM() = 0;
    // Tells the current state's actions that the machine goes, then lets it go.
    void Dispose();

    NPC* aiController;
    std::unique_ptr<Tamsort::Core::Runtime::FSM> fsm;
    bool isCalculating = false;
};

}  // namespace Doll
