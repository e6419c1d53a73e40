#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/tick/TickableBehaviour.h"
#include "game/runners/RunnerControl.h"
#include "model/data/CauseOfDead.h"
#include "model/data/RunnerKinds.h"
#include "model/data/SkinKinds.h"
#include "platform/loop/Routine.h"
#include "platform/render/Color.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Animator;
class CapsuleCollider;
class Collider;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace Platform

namespace Doll {

class CharacterName;
class CrownSwitcher;
class DieEffect;
class GlassFloor;

// What every runner of a race has: body, colliders, animation, name tag and crown, the run/jump/death flags,
// progress along the course and the common ways to die, hop and walk to a place. The player's input and the
// NPCs' brains drive it the one way, with a RunnerControl (Drive); only what decides the orders differs.
//
// The body model `trans` faces the reverse of travel: turning a runner towards d sets trans's forward to -d.
class Character : public Tamsort::Core::Runtime::TickableBehaviour {
public:
    RunnerType runnerType = RunnerType::NPC;
    TeamType type = TeamType::Enemy;
    Platform::ObjRef<Platform::Animator> anim;
    Platform::ObjRef<Platform::Rigidbody> rig;
    Platform::ObjRef<Platform::Collider> col;
    Platform::ObjRef<Platform::CapsuleCollider> colTrigger;
    Platform::Transform* trans = nullptr;  // the visible body model, a child of the root
    Platform::ObjRef<Doll::CharacterName> CharacterName;
    Platform::ObjRef<CrownSwitcher> crownSwitcher;
    Platform::ObjRef<Platform::ParticleSystem> fx_Die;
    std::vector<Platform::MeshRenderer*> skinMesh;  // the tracksuit, tinted per runner
    Platform::Transform* body = nullptr;            // where the doll aims
    Platform::ObjRef<Platform::GameObject> dau;     // target mark over a runner the doll has marked
    bool isRun = false;
    bool isLasered = false;
    bool isDied = false;
    bool onJumping = false;  // a hop or a scripted walk is under way; the player cannot steer meanwhile
    Platform::ObjRef<GlassFloor> onGlassFloor;   // the glass tile it stands on (the tile sets it)
    Platform::ObjRef<GlassFloor> preGlassFloor;  // the tile it last left by hopping
    bool isReachedGoal = false;
    float distance = 0.0f;
    // The tracksuit colour when nothing (a freeze) tints it.
    Platform::Color baseTint = Platform::Colors::White;

    bool IsRun() const { return isRun; }
    // Carries out a driver's orders.
    void Drive(const RunnerControl& control);
    bool IsReachedGoal() const { return isReachedGoal; }
    // Reaching the goal switches gravity off and stops every routine of the runner (tweens go on).
    void SetIsReachedGoal(bool value);
    Platform::Rigidbody* Rig() const;
    void SetRig(Platform::Rigidbody* value);

    void SetIdle();
    virtual void Falling();
    virtual void InitName() {}
    // distance := progress along +z from the start.
    void CalculateDistance(float startPoint);
    void OnTickableEnabled() override;
    virtual void ResetProperties();
    // Ranks 0-2 wear the crown in that rank's material; lower ranks none.
    void SetCrown(int rank);
    // The single entry of every death; a dead runner dies once, of the first cause.
    void Die(CauseOfDead cause);
    virtual void DieSaw();
    virtual void DieLaser();
    // The doll has marked this runner: it dies of her shot.
    virtual void SetLasered();
    // Fallen off the course (off an edge, or into the gap of the glass bridge): only the cause is kept, the
    // body falls on.
    void FallOut(CauseOfDead cause);
    // Why it last died; None until then. A reset keeps it: the player's revive places him by it.
    CauseOfDead causeOfDead() const { return causeOfDead_; }
    // A loss that leaves the runner standing (a mini-game's) still has its cause.
    void SetCauseOfDead(CauseOfDead cause) { causeOfDead_ = cause; }
    // Dropping through a glass tile that shatters under it: dead to the race, the body falls into the gap
    // for the fall-out volume below.
    virtual void DropThroughGlass();
    // Standing on this glass tile now (it has landed on it).
    void StandOn(GlassFloor& tile);
    // Its contact with this tile ended: off the glass, unless it has landed on the next tile already.
    void StepOff(const GlassFloor& tile);
    // A hop to a point at the runner's own height.
    virtual void JumpTo(glm::vec3 des);
    // Thrown onto a glass tile by the trigger at its edge, landing at `landing`.
    virtual void JumpOnto(const glm::vec3& landing) { JumpTo(landing); }
    // An impulse on the body: the shove of a push.
    void Launch(const glm::vec3& impulse);
    void MoveToPointDragTug(Platform::Transform& point, std::function<void()> complete);
    void DragTug();
    void Dancing();
    // At the goal: walks to the podium row of `rank` (1 for the first runner in) and dances there.
    void MoveToRankPos(int rank);

    // Changes with every reset (spawn, respawn, revive): a routine holding a runner can tell whether it is
    // still the life it started with.
    uint32_t life() const { return life_; }

protected:
    glm::vec3 TravelDirection() const;
    // Reached the podium row and dancing.
    virtual void OnRankPosReached() {}
    // A death body of this runner's kind from the current level at its place, dressed; none outside a level.
    DieEffect* SpawnDeathBody(CauseOfDead cause, HatType hat, BodyType bodyType);
    void SetTint(const Platform::Color& tint);

    CauseOfDead causeOfDead_ = CauseOfDead::None;

private:
    // Sets the "Run" parameter too. A runner that stops running stands still (a push's impulse comes later).
    void SetIsRun(bool value);
    // Steer sets the horizontal velocity of the body (gravity keeps its own); Halt stands the runner still.
    void Steer(const glm::vec3& horizontalVelocity);
    void Halt();
    // Turns the body model to travel along `direction` (horizontal, non-zero).
    void FaceTravel(const glm::vec3& direction);
    Platform::Routine DisableBody();
    // Off any glass tile, forgetting the one it came from.
    void LeaveGlass();

    uint32_t life_ = 0;
};

}  // namespace Doll
