#pragma once
#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "game/hazards/Effect.h"
#include "game/runners/AIState.h"
#include "game/runners/Character.h"

namespace Doll {

class NPCAIBehaviour;

// A computer-controlled runner. Its AI decides each tick; this side wanders down the course, steers round
// tables, saws and laser fences as its intelligence allows, reacts to pushes and freezes, dies and respawns.
class NPC : public Character {
public:
    // The home position's "not set yet" marker.
    static inline const glm::vec3 root{-10.0f, -10.0f, -10.0f};
    // Headings tried for saws, in order: forward, forward-left, left, back-left, back-right, right, forward-right.
    static const std::array<glm::vec3, 7> directionDodge;

    NPC();
    ~NPC() override;

    float speed = 0.0f;
    float coolDown = 0.0f;  // seconds until the next random heading
    bool isFindedNext = false;  // the next glass tile is chosen for the tile it stands on
    glm::vec3 rootPos = root;  // where it was first placed, and where it respawns
    std::unique_ptr<NPCAIBehaviour> AiBehaviour;
    AIState curAIState = AIState::Idle;  // the AI's state after the last tick
    IntelligenceType intelligenceType = IntelligenceType::Ugly;
    Platform::ObjRef<GlassFloor> des;  // the glass tile it heads for
    Platform::ObjRef<Effect> smokeEffect;
    float baseAnimSpeed = 1.0f;

    IntelligenceType Type() const { return intelligenceType; }
    // Sets the speed of the type too.
    void SetType(IntelligenceType value);

    // Right after the level takes it from the pool: reset, and placed at its home (a reused NPC goes back to
    // where it was first spawned).
    void SetInfo();
    void ResetProperties() override;
    // The AI starts (in Idle) and moves at once.
    void Play();
    // The AI stops in its state and any tween of the root ends.
    void Stop();
    // Travel along dir from now on.
    void SetRotate(const glm::vec3& dir);
    // One tick of running: heading, obstacle checks, then the run itself.
    void Move(float dt);
    // The doll asks: does this NPC stop in time?
    bool CheckRun();
    // Knocked over by the player, away along dir.
    void Pushed(const glm::vec3& dir);
    // Stands for `seconds` (IdleAction::waitInfinite: for good), then runs on.
    void StopFor(float seconds);
    // Condemned by the doll to be shot: the course's hazards no longer take it for a live runner.
    void Condemn();
    // In the player's freeze aura a running NPC is slowed, until it leaves the aura.
    void Freeze();
    void Unfreeze();
    // Held at a cookie gate: stands for `wait` seconds (one knocked down waits once it is up instead) while
    // it is pulled along the course to `z` over `seconds`.
    void HoldAtGate(float wait, float z, float seconds);
    void SetSmoke();
    // Saws (SuperSmart waits for a moving one) and laser fences; Smart and SuperSmart only.
    void DodgeObstacles();
    void StandingUp();
    void OnFreezed();
    void OutFreezed();
    void DieSaw() override;
    void DieLaser() override;
    // Its AI is dead at once; the drop starts from rest.
    void DropThroughGlass() override;
    // A hop chooses the next tile again on landing.
    void JumpTo(glm::vec3 destination) override;
    // The AI hops, then waits the bridge delay of its intelligence.
    void JumpOnto(const glm::vec3& landing) override;
    // Back at the home position after 0.4 s, running again 0.1 s later.
    void RespawnNPC();
    void InitAIBehaviour();
    int GetId() override;
    void OnTickableUpdated(float dt) override;
    void InitName() override;

    void Awake() override;
    void Start() override;

protected:
    void OnRankPosReached() override;

private:
    void RandomDirection(float dt);
    void FindNextGlass();
    // One ray of the fan, cast once a saw is known to be in reach.
    void DodgeSaw(const glm::vec3& origin, const glm::vec3& direction);
    void DodgeLaserFence(const glm::vec3& origin);
    void DodgeTabe(const glm::vec3& origin);
    void ReturnSmoke();
    Platform::Routine CoRespawn();
    Platform::Routine CoDestroyAfterLaser();
};

}  // namespace Doll
