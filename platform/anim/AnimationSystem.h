#pragma once
#include <vector>

#include "platform/loop/EngineSystem.h"
#include "platform/scene/ObjRef.h"

namespace Platform {

class Animator;

// Advances every enabled Animator once per frame, after the routines and before LateUpdate
// (EngineSystem::AfterRoutines), on scaled time (or real time for animators in UnscaledTime mode): with the
// time scale at 0 animation stands still. Animation events run inside this pass.
class AnimationSystem : public EngineSystem {
public:
    AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void AfterRoutines(float deltaTime, float unscaledDeltaTime) override;

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    int animatorCount() const;

private:
    std::vector<ObjRef<Animator>> animators_;
    std::vector<ObjRef<Animator>> snapshot_;  // storage of the walk over animators_
};

}  // namespace Platform
