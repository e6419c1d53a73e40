/*
 * Blends a vector between two values and hands each result to Apply, which the subclasses turn
 * into a position or a scale. Update supplies the values on the way and OnTerminate the last one.
 * SetInfo rewinds the run but writes nothing to the target.
 */
#include "core/process/Vector3InterpolateProcess.h"

namespace Tamsort::Core::Runtime {

void Vector3InterpolateProcess::SetInfo(const glm::vec3& _from, const glm::vec3& _to, float duration, float delay,
                                        Ease _ease, std::function<void()> _onComplete) {
    from = _from;
    to = _to;
    current = _from;
    span.Reset(delay, duration);
    ease = std::move(_ease);
    onComplete = std::move(_onComplete);
    ClearAttached();
}

void Vector3InterpolateProcess::Update(float dt) {
    if (!span.Advance(dt)) return;
    if (span.Over()) {
        Terminate();
        return;
    }
    // An ease may return values outside 0 to 1 and so carry the vector past either end; the finish
    // is still exact, because OnTerminate does not use the ease.
    const float progress = ease ? ease(span.Progress()) : span.Progress();
    current = from + progress * (to - from);
    // Cancelled, not terminated: ProcessManager then runs neither onComplete nor the attached
    // processes.
    if (!Apply(current)) Cancel();
}

void Vector3InterpolateProcess::OnTerminate() {
    current = to;
    // The state stays TERMINATED here, so only onComplete is skipped and attached processes still
    // launch.
    if (!Apply(current)) return;
    if (onComplete) onComplete();
}

void Vector3InterpolateProcess::Reset() { SetInfo(glm::vec3(0.0f), glm::vec3(0.0f), 0.0f); }

bool TransformInterpolateProcess::Apply(const glm::vec3& value) {
    Platform::GameObject* object = target.Get();
    if (!object) return false;
    if (world)
        object->transform().SetPosition(value);
    else
        object->transform().SetLocalPosition(value);
    return true;
}

void TransformInterpolateProcess::Reset() {
    // The base clears the values and callbacks but does not know the target, which is cleared
    // separately.
    Vector3InterpolateProcess::Reset();
    target.Reset();
    world = true;
}

bool TransformScaleProcess::Apply(const glm::vec3& value) {
    Platform::GameObject* object = target.Get();
    if (!object) return false;
    object->transform().SetLocalScale(value);
    return true;
}

void TransformScaleProcess::Reset() {
    Vector3InterpolateProcess::Reset();
    target.Reset();
}

}  // namespace Tamsort::Core::Runtime
