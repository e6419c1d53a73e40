#pragma once
#include "core/fsm/FSMAction.h"
#include "platform/loop/Routine.h"

namespace Doll {

class NPC;
class NPCAIBehaviour;

// Base of the NPC's state actions: each knows its NPC and the behaviour that drives it.
class NPCAction : public Tamsort::Core::Runtime::FSMAction {
public:
    NPCAction(Tamsort::Core::Runtime::FSMState* owner, NPC* npc, NPCAIBehaviour* behaviour)
        : FSMAction(owner), aiController(npc), aiBehaviour(behaviour) {}
    void OnDestroy() override {
        aiController = nullptr;
        aiBehaviour = nullptr;
    }

protected:
    NPC* aiController;
    NPCAIBehaviour* aiBehaviour;
};

// Stands still for the behaviour's IdleWaitTime, then moves. The machine's very first idle never times out.
class IdleAction : public NPCAction {
public:
    static constexpr float waitInfinite = -2.0f;
    using NPCAction::NPCAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;

private:
    bool isFirtIdle = true;
    float timer = 0.0f;
};

// Runs down the course.
class MoveAction : public NPCAction {
public:
    using NPCAction::NPCAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;
};

// Hops to the behaviour's JumpDestination, then idles for the bridge delay of its intelligence.
class JumpAction : public NPCAction {
public:
    using NPCAction::NPCAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;
};

// Knocked down; gets up after two seconds unless it has gone off the course.
class FallAction : public NPCAction {
public:
    using NPCAction::NPCAction;
    void OnEnter() override;
    void OnExit() override;

private:
    Platform::Routine StandingUp();
    Platform::RoutineHandle standingUpRoutine;
};

// Dead: stops, and reports the death (as the player's kill when he pushed it).
class DeadAction : public NPCAction {
public:
    using NPCAction::NPCAction;
    void OnEnter() override;
};

// Slowed by the player's freeze aura, still running.
class FreezeAction : public NPCAction {
public:
    using NPCAction::NPCAction;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
};

}  // namespace Doll
