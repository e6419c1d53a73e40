#include "app/EngineSystems.h"

#include <utility>

#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/SdkHost.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace Doll {

// Each line says what the system needs to come after.
void AddEngineSystems(Platform::Engine& engine, SystemsSetup setup) {
    engine.AddSystem<Platform::RenderSystem>();                // nothing: it draws the scene first
    engine.AddSystem<Platform::UiSystem>();                    // RenderSystem: it draws over the scene
    engine.AddSystem<Platform::AudioSystem>(setup.audible);    // nothing: it has no frame hook
    engine.AddSystem<Platform::InputSystem>();                 // UiSystem: joysticks hit-test the UI after its presses
    engine.AddSystem<Platform::PhysicsSystem>();               // nothing: it steps after the components' FixedUpdate
    engine.AddSystem<Platform::AnimationSystem>();             // nothing: it poses after the routines
    engine.AddSystem<Platform::TweenSystem>();                 // AnimationSystem: tweens write over its poses
    Platform::SdkHost::Install(engine, std::move(setup.sdk));  // nothing: ads and analytics keep real time
    // InputSystem: it steers through the scripted input and reads the frame's touches; UiSystem: its taps reach
    // the UI at the next frame's start, as a finger's do.
    if (setup.bot) engine.AddSystem<Autoplay>(engine, std::move(*setup.bot));
    if (setup.screen) engine.AddSystem<ScreenStage>(*setup.screen);  // every system: it looks at the finished frame
}

}  // namespace Doll
