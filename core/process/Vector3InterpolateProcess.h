#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "core/pool/IPoolable.h"
#include "core/process/DelayedSpan.h"
#include "core/process/Process.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjRef.h"

namespace Tamsort::Core::Runtime {

// A vector moving from one value to another over a duration after a delay, optionally eased, with an action on
// completion. Reusable through a MemoryPool.
class Vector3InterpolateProcess : public Process, public IPoolable {
public:
    using Ease = std::function<float(float)>;

    void SetInfo(const glm::vec3& _from, const glm::vec3& _to, float duration, float delay = 0.0f, Ease _ease = {},
                 std::function<void()> _onComplete = {});

    const glm::vec3& CurrentValue() const { return current; }

    void Update(float dt) override;
    void Pause(bool isPause) override {}
    void OnBegin() override {}
    void OnTerminate() override;
    void Reset() override;

protected:
    // Where the current value goes; false when the target is gone (the process then cancels).
    virtual bool Apply(const glm::vec3& value) { return true; }

private:
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec3 current{0.0f};
    DelayedSpan span;
    Ease ease;
    std::function<void()> onComplete;
};

// Moves an object's world or local position.
class TransformInterpolateProcess : public Vector3InterpolateProcess {
public:
    void SetTarget(Platform::GameObject* _target, bool _world) {
        target = _target;
        world = _world;
    }
    void Reset() override;

protected:
    bool Apply(const glm::vec3& value) override;

private:
    Platform::ObjRef<Platform::GameObject> target;
    bool world = true;
};

// Scales an object (local scale).
class TransformScaleProcess : public Vector3InterpolateProcess {
public:
    void SetTarget(Platform::GameObject* _target) { target = _target; }
    void Reset() override;

protected:
    bool Apply(const glm::vec3& value) override;

private:
    Platform::ObjRef<Platform::GameObject> target;
};

}  // namespace Tamsort::Core::Runtime
