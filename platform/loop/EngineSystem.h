#pragma once

namespace Platform {

// A subsystem the frame loop drives (input, physics, tweens, rendering, audio...). Each hook runs at one
// fixed point of the loop order documented on Engine::RunFrame.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep(float fixedDeltaTime) {}
    virtual void AfterRoutines(float deltaTime, float unscaledDeltaTime) {}
    virtual void Render() {}
    virtual void EndFrame() {}
};

}  // namespace Platform
