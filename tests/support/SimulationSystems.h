#pragma once
#include "platform/anim/AnimationSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/tween/TweenSystem.h"

namespace DollTest {

// The systems of a simulation that draws nothing and makes no sound, in the program's order: input (the
// snapshot), physics (fixed steps), animation, tweens (both after the routines).
inline void AddSimulationSystems(Platform::Engine& engine) {
    engine.AddSystem<Platform::InputSystem>();
    engine.AddSystem<Platform::PhysicsSystem>();
    engine.AddSystem<Platform::AnimationSystem>();
    engine.AddSystem<Platform::TweenSystem>();
}

}  // namespace DollTest
