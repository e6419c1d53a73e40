/*
 * Carries out a runner's movement, deaths and scripted walks on its rigidbody, body model and
 * animator. Steering sets the body's velocity, while hops and walks are tweens on the root that
 * halt the body first and report back when they complete. Deaths that go through Die share one
 * shutdown of physics and colliders before the effect for their cause, and a laser death ends in a
 * coroutine that swaps the model for a corpse. ResetProperties undoes all this for the next life,
 * so state added here usually needs clearing there too.
 */
#include "game/runners/Character.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "game/flow/GameController.h"
#include "game/flow/Level.h"
#include "game/flow/SoundEvents.h"
#include "game/hazards/DieEffect.h"
#include "game/hazards/Effect.h"
#include "game/hazards/GlassFloor.h"
#include "game/runners/CharacterName.h"
#include "game/runners/CrownSwitcher.h"
#include "game/runners/RunnerContext.h"
#include "model/data/Constant.h"
#include "model/data/SceneConstants.h"
#include "model/profile/PlayerProfile.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace Doll {

using Param = Constant::AnimatorParameter;
using Platform::Tween;

namespace {

// The podium rows: the first three walk farther and slower, the rest close up behind them.
struct RankWalk {
    float distance;
    float seconds;
};
// Rank counts from 1. Rank 1 walks 3.7 units and rank 3 walks 3.1, both in 1.5 seconds; rank 4
// walks 2.4 in half a second. From rank 20 on the distance is zero.
RankWalk RankWalkOf(int rank) {
    if (rank <= 3) return {4.0f - 0.3f * static_cast<float>(rank), 1.5f};
    // Never behind the line: a big field's last finishers stay where they crossed it.
    return {std::max(0.0f, 3.0f - 0.15f * static_cast<float>(rank)), 0.5f};
}

}  // namespace

// The order matters. Facing comes first because `ahead` is measured along the new travel
// direction; run comes before velocity because stopping halts the body and would wipe a velocity
// set earlier; the hop comes last, since it halts the body and takes over the movement.
void Character::Drive(const RunnerControl& control) {
    if (control.face) FaceTravel(*control.face);
    if (control.run) SetIsRun(*control.run);
    if (control.velocity)
        Steer(*control.velocity);
    else if (control.ahead)
        Steer(TravelDirection() * *control.ahead);
    if (control.hopTo) JumpTo(*control.hopTo);
}

void Character::SetIsRun(bool value) {
    isRun = value;
    if (anim) anim->SetBool(Param::Run, value);
    if (!value) Halt();
}

// Clearing the flag does nothing else: gravity comes back only with ResetProperties. Stopping the
// routines also stops a DisableBody still waiting.
void Character::SetIsReachedGoal(bool value) {
    isReachedGoal = value;
    if (!value) return;
    if (rig) rig->SetUseGravity(false);
    StopAllCoroutines();
}

Platform::Rigidbody* Character::Rig() const { return rig.Get(); }

void Character::SetRig(Platform::Rigidbody* value) { rig = value; }

void Character::SetIdle() {
    if (anim) anim->SetTrigger(Param::Idle);
}

void Character::Falling() {
    if (anim) anim->SetTrigger(Param::Falling);
}

void Character::CalculateDistance(float startPoint) { distance = transform().position().z - startPoint; }

void Character::OnTickableEnabled() {
    TickableBehaviour::OnTickableEnabled();
    ResetProperties();
}

void Character::ResetProperties() {
    ++life_;
    SetIdle();
    gameObject()->SetLayer(Layers::Runner);
    gameObject()->SetTag(Tags::Player);
    isLasered = false;
    isDied = false;
    if (trans) trans->gameObject()->SetActive(true);
    isReachedGoal = false;
    if (dau) dau->SetActive(false);
    if (col) col->SetEnabled(true);
    if (colTrigger) colTrigger->SetEnabled(true);
    // Death, the goal and a hop all switch gravity off, and a hop cut short by the tween kill
    // below may never restore it, so it is switched on here regardless.
    if (rig) rig->SetUseGravity(true);
    if (crownSwitcher) crownSwitcher->gameObject()->SetActive(false);
    // Nothing of an earlier life (a hop, a walk, a slide, a tile under it) carries into this one.
    onJumping = false;
    LeaveGlass();
    Tween::Kill(transform());
    if (rig) {
        rig->SetVelocity(glm::vec3(0.0f));
        rig->SetAngularVelocity(glm::vec3(0.0f));
    }
}

// Ranks here count from 0, unlike those of MoveToRankPos, which count from 1.
void Character::SetCrown(int rank) {
    if (!crownSwitcher) return;
    if (rank > 2) {
        crownSwitcher->gameObject()->SetActive(false);
        return;
    }
    crownSwitcher->gameObject()->SetActive(true);
    crownSwitcher->Switch(rank);
}

// The cause is stored before the switch because DisableBody reads it from the member. Gravity goes
// off together with the colliders, as a body without them would otherwise sink through the floor.
// The layer stays Default until the next reset puts the runner back on its own.
void Character::Die(CauseOfDead cause) {
    if (isDied) return;
    causeOfDead_ = cause;
    isDied = true;
    if (rig) {
        rig->SetVelocity(glm::vec3(0.0f));
        rig->SetUseGravity(false);
    }
    if (col) col->SetEnabled(false);
    if (colTrigger) colTrigger->SetEnabled(false);
    gameObject()->SetLayer(Layers::Default);
    if (CharacterName) CharacterName->ChangeState(false);
    switch (cause) {
        case CauseOfDead::BySaw:
            RaiseSound(SoundType::saw);
            DieSaw();
            break;
        case CauseOfDead::ByLaserFence:
        case CauseOfDead::ByLaser:
            RaiseSound(cause == CauseOfDead::ByLaser ? SoundType::shot : SoundType::laser);
            DieLaser();
            break;
        default: break;  // the body is left as it is: a fall is the fall-out volume's
    }
}

void Character::FallOut(CauseOfDead cause) { causeOfDead_ = cause; }

void Character::DieSaw() {
    if (trans) trans->gameObject()->SetActive(false);
    Effect::Play(EffectType::Blood, transform().position() + glm::vec3(0, 0.5f, 0), 0.6f);
}

void Character::LeaveGlass() {
    if (GlassFloor* tile = onGlassFloor.Get()) tile->RemoveCharacter(*this);
    onGlassFloor.Reset();
    preGlassFloor.Reset();
}

// Sets the flag directly instead of calling Die, so colliders and gravity stay on and the body can
// fall. Any later Die returns at once, leaving the cause to FallOut.
void Character::DropThroughGlass() { isDied = true; }

void Character::StandOn(GlassFloor& tile) { onGlassFloor = &tile; }

// When a runner lands on tile B before its contact with A ends, StandOn(B) has already replaced A,
// so StepOff(A) finds no match and B stays.
void Character::StepOff(const GlassFloor& tile) {
    if (onGlassFloor.Get() == &tile) onGlassFloor.Reset();
}

void Character::DieLaser() {
    LeaveGlass();
    if (dau) dau->SetActive(false);
    if (anim) anim->SetTrigger(Param::DieLaser);
    StartCoroutine(DisableBody());
}

Platform::Routine Character::DisableBody() {
    // The laser that burnt it, whatever happens to the runner meanwhile.
    const CauseOfDead cause = causeOfDead_;
    Effect::Play(EffectType::Fire, transform().position(), 1.0f);
    // The fire and the animation get 0.9 seconds before the model is hidden and a corpse, turned
    // the same way, replaces it.
    co_await Platform::WaitForSeconds{0.9f};
    if (trans) trans->gameObject()->SetActive(false);
    // The player's body wears his skin; an NPC's wears none (it never wore the player's).
    const PlayerProfile* profile = type == TeamType::Player ? RunnerProfile() : nullptr;
    DieEffect* corpse = SpawnDeathBody(cause, profile ? profile->hatUse : HatType::None,
                                       profile ? profile->bodyUse : BodyType::None);
    if (corpse && trans) corpse->transform().SetEulerAngles(trans->eulerAngles());
}

DieEffect* Character::SpawnDeathBody(CauseOfDead cause, HatType hat, BodyType bodyType) {
    GameController* gc = GameController::Instance();
    Level* level = gc ? gc->currentLevel.Get() : nullptr;
    DieEffect* corpse = level ? level->InstantiateDieEffect(runnerType, cause, transform().position()) : nullptr;
    if (corpse) corpse->SetInfo(type, hat, bodyType);
    return corpse;
}

void Character::SetLasered() {
    if (isLasered) return;
    isLasered = true;
    if (fx_Die) fx_Die->Play();
    if (anim) anim->SetBool(Param::Run, false);
    if (dau) {
        // The mark faces the screen.
        if (const Platform::Camera* cam = Platform::Camera::main())
            dau->transform().SetEulerAngles(cam->transform().eulerAngles());
        dau->SetActive(true);
    }
    Die(CauseOfDead::ByLaser);
}

// Only x and z of `des` count; the landing height is the root's height at take-off. The tile is
// left before the onJumping check, so even a call refused in mid-hop takes the runner off its
// tile.
void Character::JumpTo(glm::vec3 des) {
    if (GlassFloor* tile = onGlassFloor.Get()) {
        preGlassFloor = tile;
        tile->RemoveCharacter(*this);
    }
    if (onJumping) return;
    onJumping = true;
    if (anim) anim->SetTrigger(Param::Jump);
    Platform::Transform& root = transform();
    const float y0 = root.position().y;
    if (trans) {
        const glm::vec3 model = trans->position();
        const glm::vec3 toward(des.x - model.x, y0 - model.y, des.z - model.z);
        // A hop on the spot keeps the facing (there is no direction to face).
        if (glm::dot(toward, toward) > 1e-8f) trans->SetForward(-glm::normalize(toward));
    }
    Effect::Play(EffectType::Jump, root.position(), 1.0f);
    // The tween carries the body: no velocity or gravity may fight it on the way.
    Halt();
    // Remembered rather than assumed on, so a runner that hops with gravity off lands with it
    // still off.
    const bool gravity = rig && rig->useGravity();
    if (rig) rig->SetUseGravity(false);
    Tween::Jump(root, {des.x, y0, des.z}, y0 + 0.5f, 1, 0.8f)
        .SetEase(Platform::Ease::InSine)
        .SetLink(gameObject())
        .OnComplete([this, gravity] {
            onJumping = false;
            if (rig) rig->SetUseGravity(gravity);
            Effect::Play(EffectType::Jump, transform().position(), 1.0f);
        });
}

// The impulse adds to the current velocity, and the next Steer overwrites its horizontal part.
void Character::Launch(const glm::vec3& impulse) {
    if (rig) rig->AddForce(impulse, Platform::ForceMode::Impulse);
}

// While onJumping is set, JumpTo refuses to hop. The runner takes on the point's scale and keeps
// it after arriving. isRun also stays true on arrival, until DragTug or another stop clears it.
void Character::MoveToPointDragTug(Platform::Transform& point, std::function<void()> complete) {
    onJumping = true;
    SetIsRun(true);
    transform().SetLocalScale(point.localScale());
    if (trans) trans->SetLocalEulerAngles({0, 180, 0});
    Halt();
    // Being speed based, 1.5 is units per second: a point 6 units away takes 4 seconds.
    Tween::Move(transform(), point.position(), 1.5f)
        .SetSpeedBased()
        .SetLink(gameObject())
        .OnComplete([this, complete = std::move(complete)] {
            if (anim) anim->SetTrigger(Param::Idle_Tug);
            onJumping = false;
            if (complete) complete();
        });
}

void Character::DragTug() {
    SetIsRun(false);
    if (anim) anim->SetTrigger(Param::Drag);
}

void Character::Dancing() {
    SetIsRun(false);
    if (anim) anim->SetTrigger(Param::Dance);
}

// With the root unrotated and the model's forward at -z, the runner faces its walk along +z. Even
// a zero-length walk runs its half second before the dance and OnRankPosReached.
void Character::MoveToRankPos(int rank) {
    Platform::Transform& root = transform();
    root.SetRotation(glm::quat(1, 0, 0, 0));
    if (trans) trans->SetForward({0, 0, -1});
    SetIsRun(true);
    Halt();
    const RankWalk walk = RankWalkOf(rank);
    Tween::Move(root, root.position() + glm::vec3(0, 0, walk.distance), walk.seconds)
        .SetEase(Platform::Ease::Linear)
        .SetLink(gameObject())
        .OnComplete([this] {
            Dancing();
            OnRankPosReached();
        });
}

void Character::Steer(const glm::vec3& horizontalVelocity) {
    if (!rig) return;
    rig->SetVelocity({horizontalVelocity.x, rig->velocity().y, horizontalVelocity.z});
}

void Character::Halt() { Steer(glm::vec3(0.0f)); }

void Character::FaceTravel(const glm::vec3& direction) {
    if (trans) trans->SetForward(-direction);
}

// Undoes FaceTravel's negation: facing +z stores a forward of (0, 0, -1), which reads back as (0,
// 0, 1). Without a model, +z is assumed.
glm::vec3 Character::TravelDirection() const { return trans ? -trans->forward() : glm::vec3(0, 0, 1); }

// Leaves baseTint alone, so a temporary tint can be replaced by the runner's own colour
// afterwards.
void Character::SetTint(const Platform::Color& tint) {
    for (Platform::MeshRenderer* r : skinMesh) r->instanceColor = tint;
}

}  // namespace Doll
