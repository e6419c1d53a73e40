#pragma once
#include <vector>

#include "game/flow/MiniGameController.h"
#include "game/hazards/RunnerOnce.h"
#include "game/minigames/tug/BarTug.h"
#include "platform/loop/Routine.h"
#include "platform/scene/ObjRef.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Collider;
}

namespace Doll {

class Cam;
class Character;
class EnemyTug;
class NPC;

// A tug-of-war station across the course: a rope over a hole, the rival team waiting beyond it. The first NPCs
// to arrive (at most kMaxJoined) join the player's side; later ones wait at the side. When the player arrives,
// fillers make his team up to ten, the run pauses, and taps keep the power bar from draining: above its top
// the rival team is dragged into the hole, the floor closes and the run goes on; below its bottom the player's
// team is dragged in, and the player's fall loses the run.
class TugController : public MiniGameController {
public:
    static constexpr int kMaxJoined = 9;
    static constexpr float kDragEnd = 5.5f;  // how far the winning side drags the rope
    static constexpr float kDragSpeed = 5.0f;
    static constexpr float kSway = 0.5f;  // the rope sways this far either way while the teams pull
    static constexpr float kSwaySpeed = 0.7f;
    static constexpr float kStepBack = 2.0f;    // the player lets go and steps back this far on a win
    static constexpr float kWaitOffset = 1.0f;  // the spread of the NPCs at a waiting spot
    static constexpr float kSendSeconds = 3.0f;

    Platform::ObjRef<Cam> cam;  // Playing while the teams pull, Lose over the hole
    std::vector<Platform::ObjRef<Platform::GameObject>> pointstartEnemy, pointdragEnemy;
    std::vector<Platform::ObjRef<Platform::GameObject>> pointstartPlayer, pointdragPlayer;  // [0] is the player's
    std::vector<Platform::ObjRef<Platform::GameObject>> points;  // waiting spots of the NPCs too late to join
    Platform::ObjRef<Platform::GameObject> hole;                 // the dark of the open hole
    Platform::ObjRef<Platform::GameObject> holeTug;              // the volume inside it
    Platform::ObjRef<Platform::GameObject> rope;
    Platform::ObjRef<Platform::GameObject> drag;  // carries every puller of both teams, and the rope
    Platform::ObjRef<Platform::GameObject> groundUp;
    Platform::ObjRef<Platform::GameObject> revivePoint;  // past the hole: where a revived player stands
    Platform::ObjRef<Platform::Collider> _collider;
    std::vector<Platform::ObjRef<EnemyTug>> _enemyTugs;
    Platform::ObjRef<Character> player;
    std::vector<Platform::ObjRef<NPC>> _charactersInGame;
    std::vector<Platform::ObjRef<EnemyTug>> _charactersClone;
    bool isplaying = false;
    int countNpc = 0;
    BarTug bar;

    void Play() override;
    void Revive() override;
    void Complete(bool iswin) override;
    void DestroyAll() override;

    // The start overlay was pressed: the teams take the strain and the bar starts. Taps from the next frame on
    // count.
    void StartPulling();
    // The bar left its range with `delta`.
    void ConpleteDrag(float delta);
    // A runner went over the hole: it falls in; the player's fall ends the run (once, as `fall` records).
    void RunnerFell(Character& runner, bool& fall);
    // The game is under way and the bar is taking taps.
    bool pulling() const { return bar.touch; }

    // The station set up: the rival team waiting, the hole open.
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void Update() override;

private:
    void NPCArrived(NPC& npc);
    void PlayerArrived(Character& runner);
    void SendAway(NPC& npc);
    void EnemyMoveToDrag();
    void OnDrag();
    void Sway();
    Platform::Routine IWin();
    // The runners let go of the rope and stand again.
    void Reset();
    void DestroyNPCFall();
    void DestroyAllNPCClone();
    void DestroyAllEnemy();
    // Taps of this frame that count: new presses off the screen's buttons.
    static int NewTaps();

    RunnerOnce arrived_;
    Platform::TweenRef sway_;
    Platform::RoutineHandle win_;
    uint64_t pullingFrom_ = 0;  // the first frame whose taps count
};

}  // namespace Doll
