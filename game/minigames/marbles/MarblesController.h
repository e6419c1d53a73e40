#pragma once
#include <vector>

#include "game/flow/MiniGameController.h"
#include "game/hazards/RunnerOnce.h"
#include "platform/loop/Routine.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Collider;
}

namespace Doll {

class BallMarbles;
class Cam;
class DoorMarbles;
class Enemy;
class InputMarble;

// A marbles station across the course behind a row of gates, each naming how many marbles must go in. The
// gate the player takes pauses the run: up to five marbles are thrown one at a time with a swipe up the screen
// towards the hole; the target reached wins and the run goes on, five thrown short of it lose, the guard
// shoots and the run ends. NPCs reaching the station wait at its side.
class MarblesController : public MiniGameController {
public:
    static constexpr int kMarbles = 5;
    static constexpr float kFlightSeconds = 2.0f;  // after each throw, before the next marble or the end
    static constexpr float kSendSeconds = 3.0f;

    std::vector<Platform::ObjRef<DoorMarbles>> door;
    std::vector<Platform::ObjRef<Platform::GameObject>> points;  // the NPCs' waiting spots
    Platform::ObjRef<InputMarble> _inputMarble;
    Platform::ObjRef<Enemy> _enemy;
    Platform::ObjRef<Platform::GameObject> hole;         // the cup the marbles are thrown at
    Platform::ObjRef<Platform::GameObject> pointBall;    // where each marble waits
    Platform::ObjRef<Platform::GameObject> revivePoint;  // on the track past the gates: where a revived player stands
    Platform::ObjRef<Cam> cam;                           // Playing during the game, Lose for the guard's shot
    std::vector<Platform::ObjRef<BallMarbles>> _ballMarbleses;
    int countballTrue = 0;                // the target
    int countballThrew = 0;               // marbles thrown
    int countTrue = 0;                    // marbles in
    Platform::ObjRef<BallMarbles> _ball;  // the marble waiting to be thrown

    // A gate with `countball` was taken: the game opens once, whichever gates are entered after.
    void OpenDoor(int countball);
    bool opened() const { return opened_; }
    // A marble waits for its throw and the swipe is read.
    bool waitingForThrow() const;
    // The start overlay was pressed: the first marble comes out.
    void StartThrew();
    void OnThrew(const glm::vec3& dir, float speed);
    void BallInHole(int index);
    void DestroyAllBall();

    void Complete(bool iswin) override;
    void Revive() override;
    void DestroyAll() override;

    void Awake() override;
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    void CreateBall();
    Platform::Routine IOpen();
    Platform::Routine IAfterThrow();
    Platform::Routine IComplete(bool iswin);
    void Close();

    RunnerOnce arrived_;
    bool opened_ = false;
    bool ended_ = false;
    Platform::RoutineHandle sequence_;
};

}  // namespace Doll
