/*
 * Carries out what an NPC does in each state: entering gives it a Drive command or a reaction, and
 * ticks or a routine then move it or watch for the state's end. Idle leads on to Move, while Jump
 * and a Fall that stays on the course lead back to Idle with a wait stored in the behaviour. That
 * wait must be stored before ChangeState, because IdleAction copies it on entry and does not look
 * at it again.
 */
#include "game/runners/NPCActions.h"

#include <cmath>
#include <string>

#include "core/events/EventManager.h"
#include "game/flow/GameController.h"
#include "game/flow/ViewEvents.h"
#include "game/runners/CharacterName.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerContext.h"
#include "model/data/Config.h"
#include "model/data/SceneConstants.h"
#include "platform/util/Random.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"

namespace Doll {

using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingManager;
using Tamsort::Tracking::TrackingParameter;

namespace {

float ForType(const IntelligenceTable& table, IntelligenceType type) { return table[static_cast<size_t>(type)]; }

}  // namespace

// ---- Idle ----

void IdleAction::OnEnter() {
    aiController->Drive({.run = false});
    timer = aiBehaviour->IdleWaitTime();
}

// A wait of 0.1 s at 0.016 s a tick drops below zero on the seventh tick and switches to Move on
// the eighth. A wait of waitInfinite is never counted down, so the NPC stands until something else
// changes its state.
void IdleAction::OnUpdate(float dt) {
    if (isFirtIdle) return;
    if (std::abs(timer - waitInfinite) <= 0.001f) return;
    if (timer > 0.0f)
        timer -= dt;
    else
        aiBehaviour->ChangeState(AIState::Move);
}

void IdleAction::OnExit() {
    isFirtIdle = false;
    timer = 0.0f;
}

// ---- Move ----

void MoveAction::OnEnter() {
    // Its way comes with its first tick.
    aiController->Drive({.run = true});
    // Running again, it is no longer the player's victim.
    aiController->gameObject()->SetTag(Tags::Player);
}

void MoveAction::OnUpdate(float dt) { aiController->Move(dt); }

// ---- Jump ----

void JumpAction::OnEnter() { aiController->Drive({.run = false, .hopTo = aiBehaviour->JumpDestination()}); }

void JumpAction::OnUpdate(float) {
    if (aiController->onJumping) return;
    aiBehaviour->SetIdleWaitTime(ForType(RunnerConfig().bridgeDelayBaseOnNPCType, aiController->Type()));
    aiBehaviour->ChangeState(AIState::Idle);
}

// ---- Fall ----

void FallAction::OnEnter() {
    aiController->Drive({.run = false});
    aiController->Falling();
    standingUpRoutine = aiController->StartCoroutine(StandingUp());
}

void FallAction::OnExit() {
    aiBehaviour->SetIsFallInBakeGate(false);
    // A switch in mid-fall, such as death, ends the routine too, so it cannot later pull the NPC
    // back to Idle.
    aiController->StopCoroutine(standingUpRoutine);
    standingUpRoutine = {};
}

Platform::Routine FallAction::StandingUp() {
    co_await Platform::WaitForSeconds{1.0f};
    aiController->StandingUp();
    co_await Platform::WaitForSeconds{1.0f};
    // At or below 0 it is falling off the course: the fall-out volume takes it.
    if (aiController->transform().position().y <= 0.0f) co_return;
    // The bake-gate flag has to be read before the switch, since OnExit clears it. The switch
    // itself comes last because OnExit also stops this very routine.
    aiBehaviour->SetIdleWaitTime(aiBehaviour->IsFallInBakeGate() ? Platform::Random::Range(10.0f, 20.0f) : 0.1f);
    aiBehaviour->ChangeState(AIState::Idle);
}

// ---- Dead ----

void DeadAction::OnEnter() {
    const std::string level = std::to_string(TrackedLevel());
    // The push trigger sets this tag and entering Move takes it off, so a death while knocked
    // down, or in the idle after it, still counts as the player's kill. The die event further down
    // is sent for either kind of death.
    if (aiController->gameObject()->CompareTag(Tags::Pushed)) {
        const Doll::CharacterName* tag = aiController->CharacterName.Get();
        Tamsort::Core::Runtime::EventManager::Instance().Raise(
            NPCPushedOutEvent(aiController->causeOfDead(), tag ? tag->GetName() : std::string()));
        TrackingManager::TrackEvent(TrackingEvent::kill_npc, TrackingParameter::level, level);
        if (GameController* gc = GameController::Instance(); gc && gc->player) gc->player->playerinfo.numberNPCKilled += 1;
    }
    TrackingManager::TrackEvent(TrackingEvent::die, TrackingParameter::level, level, TrackingParameter::die_type,
                                DieTypeName(aiController->causeOfDead()));
    aiController->Drive({.run = false});
}

// ---- Freeze ----

void FreezeAction::OnEnter() { aiController->OnFreezed(); }
void FreezeAction::OnUpdate(float dt) { aiController->Move(dt); }
// Runs on every switch out of the state, death included, so each OnFreezed is paired with an
// OutFreezed.
void FreezeAction::OnExit() { aiController->OutFreezed(); }

}  // namespace Doll
