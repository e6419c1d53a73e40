#pragma once
#include "game/hazards/RunnerOnce.h"
#include "model/data/CourseKinds.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class CakeController;
class CakeMask;
class NPC;
class Player;

// A gate of a cookie station, marked with the shape of the cookie behind it. An NPC running through is held
// there for the time its intelligence takes at an easy or a hard gate (one knocked down slides through and
// waits once it is up), pulled a step past the gate. The player is pulled in too, and the first gate he
// enters opens the station's cookie game with its shape; the others then let him through.
class Door : public Platform::Component {
public:
    Platform::ObjRef<CakeController> cakeController;  // the station's game, shared by its gates
    BakeType bakeType = BakeType::Square;
    Platform::ObjRef<Platform::GameObject> pointcake;  // where the gate's sign hangs
    bool isHard = false;                               // the hard gates' waiting table
    Platform::ObjRef<CakeMask> _cakeMask;

    // How far past the gate a runner is pulled, and how long that takes.
    static constexpr float kPullDistance = 1.0f;
    static constexpr float kPullSeconds = 0.5f;
    // From entering the gate to the cookie.
    static constexpr float kOpenDelay = 1.0f;

    // Shows or hides the gate; a hidden gate gives its sign back (it takes a new one when shown again).
    void SetActive(bool value);

    void OnEnable() override;
    void OnTriggerEnter(Platform::Collider& other) override;

private:
    // How long an NPC of its intelligence stands at this gate.
    float WaitOf(const NPC& npc) const;
    void PlayerIn(Player& player);
    Platform::Routine PlaceSign();
    Platform::Routine OpenMiniGame();

    RunnerOnce passed_;
};

}  // namespace Doll
