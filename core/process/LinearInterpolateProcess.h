#pragma once
#include "core/process/Multicast.h"
#include "core/process/Process.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjRef.h"

namespace Tamsort::Core::Runtime {

// A value moving from start towards end at a signed speed (units per second) until it is within epsilon of end.
class LinearInterpolateProcess : public Process {
public:
    LinearInterpolateProcess(float _start, float _end, float _speed, float _epsilon)
        : start(_start), end(_end), speed(_speed), epsilon(_epsilon), current(_start) {}

    // Told the current value after each move and at the end.
    Multicast<float> TimeUpdateCallback;

    float Current() const { return current; }

    void Update(float dt) override;
    void Pause(bool isPause) override {}
    void OnBegin() override { current = start; }
    void OnTerminate() override;
    virtual void TimedUpdate() { TimeUpdateCallback.Invoke(current); }

protected:
    float start;
    float end;
    float speed;
    float epsilon;
    float current;
};

// Moves an object's x (world) to end, keeping y and z.
class TransformMoveXProcess : public LinearInterpolateProcess {
public:
    TransformMoveXProcess(Platform::GameObject* _target, float _start, float _end, float _speed)
        : LinearInterpolateProcess(_start, _end, _speed, 0.2f), target(_target) {}

    // Starts from where the object is now, with the speed turned towards end; the given start is not used.
    void SetInfo(float _start, float _end);
    void TimedUpdate() override;

private:
    Platform::ObjRef<Platform::GameObject> target;
};

}  // namespace Tamsort::Core::Runtime
