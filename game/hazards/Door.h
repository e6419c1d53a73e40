#pragma once
#include "game/hazards/RunnerOnce.h"
#include "model/data/CourseKinds.h"
#include "platform/scene/Component.h"

namespace Doll {

class NPC;

// A gate of a cookie station, marked with the shape of the cookie behind it. An NPC running through is held
// there for the time its intelligence takes at an easy or a hard gate (one knocked down slides through and
// waits once it is up), pulled a step past the gate. The player runs on through it.
class Door : public Platform::Component {
public:
    BakeType bakeType = BakeType::Square;
    bool isHard = false;  // the hard gates' waiting table

    // How far past the gate a runner is pulled, and how long that takes.
    static constexpr float kPullDistance = 1.0f;
    static constexpr float kPullSeconds = 0.5f;

    void OnTriggerEnter(Platform::Collider& other) override;

private:
    // How long an NPC of its intelligence stands at this gate.
    float WaitOf(const NPC& npc) const;

    RunnerOnce passed_;
};

}  // namespace Doll
