#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "model/data/CauseOfDead.h"
#include "model/data/RunnerKinds.h"
#include "model/data/SkinKinds.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Animator;
class Rigidbody;
}  // namespace Platform

namespace Doll {

class CharacterSkin;

// What a runner leaves behind when a saw or a laser kills it. Bodies are pooled by runner type and kind;
// each goes back to its pool 2 s after it was dressed, or at once when the level is cleared.
class DieEffect : public Platform::Component {
public:
    static constexpr float kLifetime = 2.0f;

    RunnerType _runnerType = RunnerType::NPC;
    CauseOfDead _dieCause = CauseOfDead::BySaw;  // a cause that leaves this kind of body
    Platform::ObjRef<CharacterSkin> _characterSkin;  // none on bodies that wear no hat or body skin

    // Dresses the skin (when there is one) and starts the way back to the pool.
    virtual void SetInfo(TeamType team, HatType hat, BodyType body);
    virtual void Force() {}
    // Back to the pool now.
    void Destroy();

private:
    // A routine: giving the body back early deactivates it, which ends the wait with it.
    Platform::Routine CoReturn();
};

// The body cut into pieces that burst upwards and scatter.
class DieSaw : public DieEffect {
public:
    float speed = 0.0f;  // the upward force on each piece
    std::vector<Platform::ObjRef<Platform::Rigidbody>> rigs;
    std::vector<glm::vec3> posrigs;  // each piece's local position as built
    std::vector<glm::quat> rotrigs;  // and its local rotation, so a reused body is whole again

    // Records where every piece sits (once, on the template).
    void GetPos();
    // Puts the pieces back together before dressing.
    void SetInfo(TeamType team, HatType hat, BodyType body) override;
    // Shows every piece and pushes each one up.
    void Force() override;
};

// The burnt body, collapsing each time it is shown.
class DieLaser : public DieEffect {
public:
    static constexpr const char* kDieState = "Xac_die";

    Platform::ObjRef<Platform::Animator> animator;

    void OnEnable() override;
};

}  // namespace Doll
