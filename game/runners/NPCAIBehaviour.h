#pragma once
#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "game/runners/AIBehaviour.h"

namespace Tamsort::Core::Runtime {
class FSMState;
}

namespace Doll {

class IdleAction;
class MoveAction;
class JumpAction;
class FallAction;
class DeadAction;
class FreezeAction;

// The NPC's six-state machine "NPC FSM": idle, move, jump, fall, dead, freeze, one action each. The game steers
// an NPC by ChangeState, after setting IdleWaitTime for a timed pause.
class NPCAIBehaviour : public AIBehaviour {
public:
    explicit NPCAIBehaviour(NPC* controller);
    ~NPCAIBehaviour() override;

    // Switches straight to the state (exit, then enter). The current state again, or a value outside the six,
    // changes nothing, so a wait set just before has no effect on an idle NPC.
    void ChangeState(AIState newState) override;
    // Starts the machine in Idle (the first idle, which never times out).
    void StartCalculating() override;

    AIState CurrentState() const { return currentState_; }
    float IdleWaitTime() const { return idleWaitTime_; }
    void SetIdleWaitTime(float seconds) { idleWaitTime_ = seconds; }
    glm::vec3 JumpDestination() const { return jumpDestination_; }
    void SetJumpDestination(const glm::vec3& point) { jumpDestination_ = point; }
    bool IsFallInBakeGate() const { return isFallInBakeGate_; }
    void SetIsFallInBakeGate(bool value) { isFallInBakeGate_ = value; }
    // Forgets the waits and flags of an earlier life (a pooled NPC used again).
    void ResetSettings();

protected:
    void InitFSM() override;

private:
    using FSMState = Tamsort::Core::Runtime::FSMState;

    FSMState* idleState = nullptr;
    FSMState* moveState = nullptr;
    FSMState* jumpState = nullptr;
    FSMState* fallState = nullptr;
    FSMState* deadState = nullptr;
    FSMState* freezeState = nullptr;
    std::unique_ptr<IdleAction> idleAction;
    std::unique_ptr<MoveAction> moveAction;
    std::unique_ptr<JumpAction> jumpAction;
    std::unique_ptr<FallAction> fallAction;
    std::unique_ptr<DeadAction> deadAction;
    std::unique_ptr<FreezeAction> freezeAction;

    AIState currentState_ = AIState::Idle;
    float idleWaitTime_ = 0.0f;
    glm::vec3 jumpDestination_{0.0f};
    bool isFallInBakeGate_ = false;
};

}  // namespace Doll
