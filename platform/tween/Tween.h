#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/tween/Ease.h"

namespace Platform {

class GameObject;
class Transform;
namespace detail {
struct TweenCore;
}

enum class LoopType : uint8_t { Restart, Yoyo, Incremental };
// How a rotation tween turns: Fast takes the shortest way to the end rotation; FastBeyond360 moves the Euler
// angles as numbers (so (0, 0, 360) is a full turn); WorldAxisAdd / LocalAxisAdd add the Euler angles about the
// world / local axes.
enum class RotateMode : uint8_t { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
enum class PathType : uint8_t { Linear, CatmullRom };
// How a path tween with a look-ahead orients its transform along the path: Full3D looks along it; TopDown2D
// ignores its height changes; Sidescroller2D ignores depth (z); Ignore never turns.
enum class PathMode : uint8_t { Ignore, Full3D, TopDown2D, Sidescroller2D };

// A handle to a tween or sequence. It never dangles: once the tween is killed or finished every call is a
// harmless no-op and IsActive() is false. Setters return the handle for chaining:
//   Tween::Move(t, end, 0.8f).SetEase(Ease::InSine).OnComplete([&] { ... });
// A tween starts on its first update after its delay, and takes its start value then.
class TweenRef {
public:
    TweenRef() = default;

    bool IsActive() const;  // alive: not killed and not finished-and-killed
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }
    // Seconds of one loop (the computed one for a speed-based tween once it has started).
    float Duration(bool includeLoops = false) const;
    // Seconds played since the start (after the delay), loops included or not.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    const void* target() const;

    TweenRef SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f) const;
    TweenRef SetEase(std::function<float(float)> curve) const;
    TweenRef SetDelay(float seconds) const;
    // loops: the number of cycles, -1 for ever. Incremental adds the change again at every cycle.
    TweenRef SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // The duration argument becomes a speed (units, degrees or alpha per second): duration = distance / speed.
    TweenRef SetSpeedBased(bool speedBased = true) const;
    // true: plays on unscaled time (goes on while the time scale is 0).
    TweenRef SetUpdate(bool unscaledTime) const;
    // What Tween::Kill(target) finds this tween by (transform tweens have their Transform as target).
    TweenRef SetTarget(const void* target) const;
    // The tween ends silently (no callback at all) once this object is destroyed.
    TweenRef SetLink(GameObject* object) const;
    // The end value is relative to the start value.
    TweenRef SetRelative(bool relative = true) const;
    // false: a finished tween stays (paused at its end) until killed, so that it can be restarted.
    TweenRef SetAutoKill(bool autoKill) const;
    // Path tweens: turn the transform to look that fraction of the path ahead (0.01 is usual).
    TweenRef SetLookAt(float lookAhead) const;

    TweenRef OnStart(std::function<void()> callback) const;
    TweenRef OnUpdate(std::function<void()> callback) const;
    TweenRef OnStepComplete(std::function<void()> callback) const;  // each loop
    TweenRef OnComplete(std::function<void()> callback) const;      // once, at the end of the last loop
    TweenRef OnKill(std::function<void()> callback) const;          // when killed or finished

    // Ends the tween; with complete = true it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false) const;
    void Complete() const;
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    void Restart(bool includeDelay = true) const;
    void Rewind() const;
    // Jumps to `seconds` after the start (loops included).
    void Goto(float seconds, bool andPlay = false) const;

    friend bool operator==(const TweenRef& a, const TweenRef& b) {
        return a.index_ == b.index_ && a.generation_ == b.generation_;
    }

protected:
    friend class TweenSystem;
    friend class Sequence;
    TweenRef(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    detail::TweenCore* core() const;       // live or killed-this-update, else nullptr
    detail::TweenCore* liveCore() const;   // not killed

    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// A timeline of tweens and callbacks played as one tween. Tweens put in a sequence are driven by it (their own
// delay shifts them on the timeline; speed-based timing does not apply) and end with it. A sequence without a
// target takes the target of the first tween put in it, so Tween::Kill(transform) finds it. Its ease applies to
// the whole timeline and defaults to linear.
class Sequence : public TweenRef {
public:
    Sequence() = default;
    Sequence Append(TweenRef tween) const;               // after everything so far
    Sequence Join(TweenRef tween) const;                 // with the last appended
    Sequence Insert(float atSeconds, TweenRef tween) const;
    Sequence Prepend(TweenRef tween) const;              // before everything (the rest moves later)
    Sequence AppendInterval(float seconds) const;
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;

private:
    friend class Tween;
    explicit Sequence(TweenRef r) : TweenRef(r) {}
};

// The engine's tween library: static entry points that start tweens. Needs a TweenSystem in the engine; without
// one, the calls return inactive handles.
class Tween {
public:
    // Transform tweens: their target is the Transform, and they end silently when its object is destroyed.
    static TweenRef Move(Transform& t, const glm::vec3& end, float duration);
    static TweenRef MoveX(Transform& t, float end, float duration);
    static TweenRef MoveY(Transform& t, float end, float duration);
    static TweenRef MoveZ(Transform& t, float end, float duration);
    static TweenRef LocalMove(Transform& t, const glm::vec3& end, float duration);
    static TweenRef LocalMoveX(Transform& t, float end, float duration);
    static TweenRef LocalMoveY(Transform& t, float end, float duration);
    static TweenRef LocalMoveZ(Transform& t, float end, float duration);
    static TweenRef Rotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static TweenRef Rotate(Transform& t, const glm::quat& end, float duration);
    static TweenRef LocalRotate(Transform& t, const glm::vec3& endEuler, float duration,
                                RotateMode mode = RotateMode::Fast);
    static TweenRef LocalRotate(Transform& t, const glm::quat& end, float duration);
    static TweenRef LookAt(Transform& t, const glm::vec3& worldPoint, float duration,
                           const glm::vec3& up = {0.0f, 1.0f, 0.0f});
    static TweenRef Scale(Transform& t, const glm::vec3& end, float duration);
    static TweenRef Scale(Transform& t, float end, float duration);
    // Moves in a straight line to `end` while hopping numJumps times `jumpPower` high above that line.
    static TweenRef Jump(Transform& t, const glm::vec3& end, float jumpPower, int numJumps, float duration);
    static TweenRef LocalJump(Transform& t, const glm::vec3& end, float jumpPower, int numJumps, float duration);
    // From the current position through the points (world / local), at an even speed along the path.
    // `resolution`: samples per segment of a curved path.
    static TweenRef Path(Transform& t, std::vector<glm::vec3> points, float duration, PathType type = PathType::Linear,
                         PathMode mode = PathMode::Full3D, int resolution = 10);
    static TweenRef LocalPath(Transform& t, std::vector<glm::vec3> points, float duration,
                              PathType type = PathType::Linear, PathMode mode = PathMode::Full3D, int resolution = 10);

    // Value tweens over a getter and a setter (UI alpha, material colour, a number on a label...). Their
    // target is unset: SetTarget / SetLink them to make them findable / end with an object.
    static TweenRef Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
                         float duration);
    static TweenRef Color(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                          const glm::vec4& end, float duration);
    static TweenRef To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static TweenRef To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, const glm::vec2& end,
                       float duration);
    static TweenRef To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, const glm::vec3& end,
                       float duration);
    static TweenRef To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, const glm::vec4& end,
                       float duration);
    // A number from `from` to `to`, handed to `setter` each update.
    static TweenRef Float(float from, float to, float duration, std::function<void(float)> setter);
    // Runs `callback` after `delay` seconds (unscaled by default, as the engine's library does).
    static TweenRef DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    static Sequence NewSequence();

    // Kill every tween and sequence whose target is `target`; returns how many. OnComplete runs only with
    // complete = true.
    static int Kill(const void* target, bool complete = false);
    static int Kill(const Transform& target, bool complete = false) { return Kill(static_cast<const void*>(&target), complete); }
    static int KillAll(bool complete = false);
    static int Complete(const void* target);
    static int Pause(const void* target);
    static int Play(const void* target);
    static bool IsTweening(const void* target);
    static bool IsTweening(const Transform& target) { return IsTweening(static_cast<const void*>(&target)); }
    static int TotalPlayingTweens();
};

}  // namespace Platform
