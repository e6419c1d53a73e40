// The tween makers: what each kind of tween captures at its start and sets at each update.
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/util/Log.h"

namespace Platform {

using detail::TweenCore;

namespace {

// Looks up the engine's tween system for NewCore. `warned` is a function static, so a missing
// system is logged once per process however many tweens are requested. The kill, pause and query
// functions at the end look the system up themselves and so stay silent.
TweenSystem* System() {
    TweenSystem* s = Engine::FindCurrent<TweenSystem>();
    if (!s) {
        static bool warned = false;
        if (!warned) Log::Warning("Tween: no TweenSystem in the engine; tweens do nothing");
        warned = true;
    }
    return s;
}

// Both overloads serve ValueTween's measure. A float argument matches this plain function exactly
// and takes it over the template below, which handles the glm vectors.
float Distance(float a, float b) { return std::abs(b - a); }
template <class V>
float Distance(const V& a, const V& b) {
    // For a vec4 colour all four channels count, so a change of alpha adds to the distance.
    return glm::length(b - a);
}

// A new tween; nullptr (and an empty handle) without a system.
TweenCore* NewCore(float duration, TweenRef& out) {
    TweenSystem* s = System();
    if (!s) return nullptr;
    // `out` must be set before the core is fetched: the last entry of active() is taken to be the
    // tween Create has just added. Callers finish with the returned pointer before another tween
    // can be created.
    out = s->Create(duration);
    return &s->CoreAt(s->active().back());
}

// `target` is the identity that ForTarget compares, while `link` follows the owning object's
// lifetime. `linked` is kept apart from `link` because an empty link alone can't tell "never
// linked" from "linked to an object that is gone"; TotalPlayingTweens relies on that difference.
void TargetTransform(TweenCore& c, Transform& t) {
    c.target = &t;
    c.link = t.gameObject();
    c.linked = true;
}

// A tween from the getter's value at the start to `end`, written through the setter.
template <class T>
TweenRef ValueTween(std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
                    Transform* owner) {
    TweenRef ref;
    TweenCore* c = NewCore(duration, ref);
    if (!c) return ref;
    struct State {
        T start{};
        T end{};
    };
    // The three closures below outlive this call and must see the same values, so the state is
    // shared between them rather than captured by copy.
    auto s = std::make_shared<State>();
    s->end = end;
    // The start value and the relative flag are read here, not at creation, so SetRelative chained
    // on the handle still takes effect. With start 2 and end 3, a relative tween ends at 5.
    c->startup = [s, get = std::move(get)](TweenCore& core) {
        s->start = get();
        if (core.relative) s->end = s->start + s->end;
    };
    // Needs startup to have run first, since both ends are final only then. This is the distance a
    // speed-based duration is worked out from.
    c->measure = [s](TweenCore&) { return Distance(s->start, s->end); };
    // `e` is the eased progress and may leave [0, 1] with back and elastic curves, which carries
    // the value past its ends. The increment shifts whole cycles: from 2 to 5 with e = 0.5, an
    // increment of 1 gives 2 + 3 * 1.5 = 6.5.
    c->apply = [s, set = std::move(set)](TweenCore& core, float e, int loop) {
        set(s->start + (s->end - s->start) * (e + core.Increment(loop)));
    };
    if (owner) TargetTransform(*c, *owner);
    return ref;
}

// Transform access that survives the object's destruction (the system ends such tweens before applying).
struct TransformLink {
    // Holds the object and not the Transform, so that get() can notice the destruction and return
    // nullptr. Closures must call get() at every use and check it, instead of keeping the pointer.
    ObjRef<GameObject> object;
    explicit TransformLink(Transform& t) : object(t.gameObject()) {}
    Transform* get() const {
        GameObject* o = object.Get();
        return o ? &o->transform() : nullptr;
    }
};

TweenRef MoveTween(Transform& t, const glm::vec3& end, float duration, bool local) {
    TransformLink link(t);
    // The explicit return type gives both branches one type, whatever the accessors return. The
    // zero vector merely stands in when the object is gone.
    auto get = [link, local]() -> glm::vec3 {
        Transform* tr = link.get();
        return tr ? (local ? tr->localPosition() : tr->position()) : glm::vec3(0.0f);
    };
    auto set = [link, local](const glm::vec3& v) {
        if (Transform* tr = link.get()) local ? tr->SetLocalPosition(v) : tr->SetPosition(v);
    };
    return ValueTween<glm::vec3>(get, set, end, duration, &t);
}

// One axis of the position; the other two are left as they are at each update.
TweenRef MoveAxisTween(Transform& t, int axis, float end, float duration, bool local) {
    TransformLink link(t);
    auto get = [link, local, axis]() -> float {
        Transform* tr = link.get();
        return tr ? (local ? tr->localPosition() : tr->position())[axis] : 0.0f;
    };
    // The position is read afresh at each update and one component replaced, so an X and a Y tween
    // can run on the same transform together. Capturing the whole position at the start would make
    // each undo the other's movement.
    auto set = [link, local, axis](const float& v) {
        Transform* tr = link.get();
        if (!tr) return;
        glm::vec3 p = local ? tr->localPosition() : tr->position();
        p[axis] = v;
        local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
    };
    return ValueTween<float>(get, set, end, duration, &t);
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, hence the abs, which keeps the result
    // within 0 to 180 degrees. The min stops a rounding error above 1 from turning acos into NaN.
    // For a quarter turn the dot is about 0.7071, acos gives 45 degrees and doubling gives 90.
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

// Shared by the Euler and quaternion forms of Rotate and LocalRotate; a non-null `endQuat` wins
// over `euler`. The end is kept in several forms because each mode interpolates a different one:
// quaternions for Fast, Euler angles for FastBeyond360, and `delta` for the two axis modes.
TweenRef RotateTween(Transform& t, const glm::vec3& euler, const glm::quat* endQuat, float duration, RotateMode mode,
                     bool local) {
    TweenRef ref;
    TweenCore* c = NewCore(duration, ref);
    if (!c) return ref;
    struct State {
        glm::quat start{1, 0, 0, 0}, end{1, 0, 0, 0};
        glm::vec3 startEuler{0.0f}, endEuler{0.0f}, delta{0.0f};
    };
    auto s = std::make_shared<State>();
    const bool hasQuat = endQuat != nullptr;
    // Copied now because `endQuat` points at the caller's argument, which may be gone when startup
    // runs.
    const glm::quat q = hasQuat ? *endQuat : glm::quat(1, 0, 0, 0);
    TransformLink link(t);
    c->startup = [s, link, euler, q, hasQuat, local](TweenCore& core) {
        Transform* tr = link.get();
        if (!tr) return;
        s->start = local ? tr->localRotation() : tr->rotation();
        s->startEuler = Transform::ToEuler(s->start);
        // Kept as given whether or not the tween is relative: the axis modes add it to the start
        // rotation in either case.
        s->delta = euler;
        if (hasQuat) {
            // Multiplying on the right applies a relative `q` about the axes of the starting
            // rotation, whereas the Euler branch adds the angles component by component.
            s->end = core.relative ? s->start * q : q;
            s->endEuler = Transform::ToEuler(s->end);
        } else {
            s->endEuler = core.relative ? s->startEuler + euler : euler;
            s->end = Transform::Euler(s->endEuler);
        }
    };
    // Measures in degrees what the mode will really turn. From zero to (0, 0, 360), Fast measures
    // 0 since both ends are the same rotation, while FastBeyond360 measures 360. Modes working on
    // angles use the largest component, not the sum.
    c->measure = [s, mode](TweenCore&) {
        switch (mode) {
            case RotateMode::Fast: return AngleBetween(s->start, s->end);
            case RotateMode::FastBeyond360: {
                const glm::vec3 d = glm::abs(s->endEuler - s->startEuler);
                return std::max({d.x, d.y, d.z});
            }
            default: return std::max({std::abs(s->delta.x), std::abs(s->delta.y), std::abs(s->delta.z)});
        }
    };
    c->apply = [s, link, mode, local](TweenCore& core, float e, int loop) {
        Transform* tr = link.get();
        if (!tr) return;
        const float k = e + core.Increment(loop);
        glm::quat r;
        switch (mode) {
            case RotateMode::Fast: {
                // Takes `e` rather than `k`; the whole cycles of an incremental loop are added as
                // separate rotations below.
                r = glm::slerp(s->start, s->end, e);
                if (loop > 0 && core.loopType == LoopType::Incremental) {
                    // The rotation that carries start to end, so step * start = end. From 0 to 90
                    // degrees about Y, with loop = 2 and e = 0.5, slerp gives 45 and two steps
                    // bring it to 225. The work grows with the loop index.
                    const glm::quat step = s->end * glm::inverse(s->start);
                    for (int i = 0; i < loop; ++i) r = step * r;
                }
                break;
            }
            case RotateMode::FastBeyond360: r = Transform::Euler(s->startEuler + (s->endEuler - s->startEuler) * k); break;
            // The side of the multiplication chooses the axes: on the left the turn is about the
            // axes of the space `start` is expressed in (the parent's for a local tween), on the
            // right, as in the next case, about the object's own.
            case RotateMode::WorldAxisAdd: r = Transform::Euler(s->delta * k) * s->start; break;
            case RotateMode::LocalAxisAdd: r = s->start * Transform::Euler(s->delta * k); break;
        }
        local ? tr->SetLocalRotation(r) : tr->SetRotation(r);
    };
    TargetTransform(*c, t);
    return ref;
}

TweenRef JumpTween(Transform& t, const glm::vec3& end, float power, int jumps, float duration, bool local) {
    TweenRef ref;
    TweenCore* c = NewCore(duration, ref);
    if (!c) return ref;
    struct State {
        glm::vec3 start{0.0f}, end{0.0f};
    };
    auto s = std::make_shared<State>();
    s->end = end;
    TransformLink link(t);
    // At least one hop, so zero or a negative count still gives a single arc.
    const int n = std::max(1, jumps);
    c->startup = [s, link, local](TweenCore& core) {
        if (Transform* tr = link.get()) s->start = local ? tr->localPosition() : tr->position();
        if (core.relative) s->end += s->start;
    };
    // The straight distance: the height of the hops does not lengthen a speed-based jump.
    c->measure = [s](TweenCore&) { return glm::length(s->end - s->start); };
    c->apply = [s, link, power, n, local](TweenCore& core, float e, int loop) {
        Transform* tr = link.get();
        if (!tr) return;
        glm::vec3 p = s->start + (s->end - s->start) * (e + core.Increment(loop));
        // Each hop is a parabola over the straight line, `power` high at its middle.
        const float hops = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(n);
        // The position inside the current hop, from 0 up to 1. With n = 2 and power 3, e = 0.25
        // gives hops 0.5, phase 0.5 and a height of 3 * 4 * 0.25 = 3; e = 0.5 gives phase 0, the
        // landing between hops. Progress is clamped for the hops alone, so an overshooting ease
        // slides along the line without starting an extra hop.
        const float phase = hops - std::floor(hops);
        if (hops < static_cast<float>(n)) p.y += power * 4.0f * phase * (1.0f - phase);
        local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
    };
    TargetTransform(*c, t);
    return ref;
}

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents, (p2 - p0) / 2 and (p3 -
// p1) / 2. Neighbouring segments therefore meet without a kink.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Startup flattens the path into a polyline with running lengths, and apply turns progress into a
// distance along it. Walking by distance is what keeps the speed even when the points are unevenly
// spaced.
TweenRef PathTween(Transform& t, std::vector<glm::vec3> points, float duration, PathType type, PathMode mode,
                   int resolution, bool local) {
    TweenRef ref;
    TweenCore* c = NewCore(duration, ref);
    if (!c) return ref;
    struct State {
        std::vector<glm::vec3> line;     // the polyline walked
        std::vector<float> cumulative;   // length up to each point
        float length = 0.0f;
        // Finds the point at distance `d` by binary search. With cumulative lengths 0, 4, 10 and d
        // = 7, the first entry above 7 is index 2, and k = (7 - 4) / 6 = 0.5. At the full length
        // the search runs off the end, so the index is pulled back to the last segment. Repeated
        // points give a zero segment, where k stays 0 to avoid dividing by zero.
        glm::vec3 At(float d) const {
            if (line.size() == 1) return line[0];
            d = std::clamp(d, 0.0f, length);
            const auto it = std::upper_bound(cumulative.begin(), cumulative.end(), d);
            size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - cumulative.begin()));
            i = std::min(i, line.size() - 1);
            const float seg = cumulative[i] - cumulative[i - 1];
            const float k = seg > 0.0f ? (d - cumulative[i - 1]) / seg : 0.0f;
            return line[i - 1] + (line[i] - line[i - 1]) * k;
        }
    };
    auto s = std::make_shared<State>();
    TransformLink link(t);
    const int samples = std::max(1, resolution);
    c->startup = [s, link, points = std::move(points), type, samples, local](TweenCore&) {
        std::vector<glm::vec3> pts;
        if (Transform* tr = link.get()) pts.push_back(local ? tr->localPosition() : tr->position());
        pts.insert(pts.end(), points.begin(), points.end());
        // At() and the front() and back() calls need at least one point, even when the object is
        // gone and no points were given.
        if (pts.empty()) pts.push_back(glm::vec3(0.0f));
        // Two points would give a straight line anyway, so they take the plain polyline.
        if (type == PathType::CatmullRom && pts.size() > 2) {
            s->line.push_back(pts.front());
            for (size_t i = 0; i + 1 < pts.size(); ++i) {
                // The first and last segments lack an outer neighbour, so one is made by
                // mirroring: points at x = 0 and 3 give a p0 at -3.
                const glm::vec3 p0 = i == 0 ? 2.0f * pts[0] - pts[1] : pts[i - 1];
                const glm::vec3 p3 = i + 2 < pts.size() ? pts[i + 2] : 2.0f * pts[i + 1] - pts[i];
                // Starts at 1 because k = 0 would repeat the point that ended the previous
                // segment. Three points with 10 samples give 1 + 2 * 10 = 21 line points.
                for (int k = 1; k <= samples; ++k)
                    s->line.push_back(CatmullRom(p0, pts[i], pts[i + 1], p3, static_cast<float>(k) / samples));
            }
        } else {
            s->line = pts;
        }
        s->cumulative.assign(s->line.size(), 0.0f);
        for (size_t i = 1; i < s->line.size(); ++i)
            s->cumulative[i] = s->cumulative[i - 1] + glm::length(s->line[i] - s->line[i - 1]);
        s->length = s->cumulative.back();
    };
    c->measure = [s](TweenCore&) { return s->length; };
    c->apply = [s, link, mode, local](TweenCore& core, float e, int loop) {
        Transform* tr = link.get();
        if (!tr) return;
        const float d = std::clamp(e, 0.0f, 1.0f) * s->length;
        // An incremental loop moves the whole path on by its start-to-end vector for each cycle,
        // so a closed path stays in place.
        const glm::vec3 offset = (s->line.back() - s->line.front()) * core.Increment(loop);
        const glm::vec3 p = s->At(d);
        local ? tr->SetLocalPosition(p + offset) : tr->SetPosition(p + offset);
        if (core.lookAhead <= 0.0f || mode == PathMode::Ignore || s->length <= 0.0f) return;
        const float ahead = d + core.lookAhead * s->length;
        // Near the end there is nothing left ahead, so the direction is taken from the same
        // distance behind. With length 10 and look-ahead 0.01, d = 9.95 would look at 10.05, so it
        // uses the point at 9.85 instead. The loop offset is left out as it cancels in a
        // difference.
        glm::vec3 dir = ahead <= s->length ? s->At(ahead) - p : p - s->At(d - core.lookAhead * s->length);
        if (mode == PathMode::TopDown2D) dir.y = 0.0f;
        if (mode == PathMode::Sidescroller2D) dir.z = 0.0f;
        // Without a usable direction, for example a purely vertical stretch in TopDown2D, the
        // previous rotation is kept.
        if (glm::length(dir) < 1e-6f) return;
        const glm::quat r = Transform::LookRotation(dir);
        local ? tr->SetLocalRotation(r) : tr->SetRotation(r);
    };
    TargetTransform(*c, t);
    return ref;
}

template <class T>
TweenRef GetterTween(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration) {
    // Checked at creation, since calling an empty std::function would throw later, during an
    // update.
    if (!getter || !setter) {
        Log::Warning("Tween::To needs a getter and a setter");
        return {};
    }
    // The wrapper adapts a setter taking its value by copy to the const reference ValueTween
    // expects. The null owner leaves target and link unset.
    return ValueTween<T>(std::move(getter), [setter = std::move(setter)](const T& v) { setter(v); }, end, duration,
                         nullptr);
}

}  // namespace

TweenRef Tween::Move(Transform& t, const glm::vec3& end, float duration) { return MoveTween(t, end, duration, false); }
TweenRef Tween::MoveX(Transform& t, float end, float duration) { return MoveAxisTween(t, 0, end, duration, false); }
TweenRef Tween::MoveY(Transform& t, float end, float duration) { return MoveAxisTween(t, 1, end, duration, false); }
TweenRef Tween::MoveZ(Transform& t, float end, float duration) { return MoveAxisTween(t, 2, end, duration, false); }
TweenRef Tween::LocalMove(Transform& t, const glm::vec3& end, float duration) {
    return MoveTween(t, end, duration, true);
}
TweenRef Tween::LocalMoveX(Transform& t, float end, float duration) { return MoveAxisTween(t, 0, end, duration, true); }
TweenRef Tween::LocalMoveY(Transform& t, float end, float duration) { return MoveAxisTween(t, 1, end, duration, true); }
TweenRef Tween::LocalMoveZ(Transform& t, float end, float duration) { return MoveAxisTween(t, 2, end, duration, true); }

TweenRef Tween::Rotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return RotateTween(t, endEuler, nullptr, duration, mode, false);
}
TweenRef Tween::Rotate(Transform& t, const glm::quat& end, float duration) {
    // The zero Euler vector is a placeholder: Fast works from the quaternions alone.
    return RotateTween(t, glm::vec3(0.0f), &end, duration, RotateMode::Fast, false);
}
TweenRef Tween::LocalRotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return RotateTween(t, endEuler, nullptr, duration, mode, true);
}
TweenRef Tween::LocalRotate(Transform& t, const glm::quat& end, float duration) {
    return RotateTween(t, glm::vec3(0.0f), &end, duration, RotateMode::Fast, true);
}

// The end rotation is computed once, at the start, from the position held then; moving the
// transform during the tween does not re-aim it.
TweenRef Tween::LookAt(Transform& t, const glm::vec3& worldPoint, float duration, const glm::vec3& up) {
    TweenRef ref;
    TweenCore* c = NewCore(duration, ref);
    if (!c) return ref;
    struct State {
        glm::quat start{1, 0, 0, 0}, end{1, 0, 0, 0};
    };
    auto s = std::make_shared<State>();
    TransformLink link(t);
    c->startup = [s, link, worldPoint, up](TweenCore&) {
        Transform* tr = link.get();
        if (!tr) return;
        s->start = tr->rotation();
        const glm::vec3 dir = worldPoint - tr->position();
        // A point at the transform's own position gives no direction, so the tween ends where it
        // began and turns nothing.
        s->end = glm::length(dir) > 1e-6f ? Transform::LookRotation(dir, up) : s->start;
    };
    c->measure = [s](TweenCore&) { return AngleBetween(s->start, s->end); };
    c->apply = [s, link](TweenCore&, float e, int) {
        if (Transform* tr = link.get()) tr->SetRotation(glm::slerp(s->start, s->end, e));
    };
    TargetTransform(*c, t);
    return ref;
}

TweenRef Tween::Scale(Transform& t, const glm::vec3& end, float duration) {
    TransformLink link(t);
    auto get = [link]() { return link.get() ? link.get()->localScale() : glm::vec3(1.0f); };
    auto set = [link](const glm::vec3& v) {
        if (Transform* tr = link.get()) tr->SetLocalScale(v);
    };
    return ValueTween<glm::vec3>(get, set, end, duration, &t);
}

// Uniform scale: the same end value on all three axes.
TweenRef Tween::Scale(Transform& t, float end, float duration) { return Scale(t, glm::vec3(end), duration); }

TweenRef Tween::Jump(Transform& t, const glm::vec3& end, float jumpPower, int numJumps, float duration) {
    return JumpTween(t, end, jumpPower, numJumps, duration, false);
}
TweenRef Tween::LocalJump(Transform& t, const glm::vec3& end, float jumpPower, int numJumps, float duration) {
    return JumpTween(t, end, jumpPower, numJumps, duration, true);
}

TweenRef Tween::Path(Transform& t, std::vector<glm::vec3> points, float duration, PathType type, PathMode mode,
                     int resolution) {
    return PathTween(t, std::move(points), duration, type, mode, resolution, false);
}
TweenRef Tween::LocalPath(Transform& t, std::vector<glm::vec3> points, float duration, PathType type, PathMode mode,
                          int resolution) {
    return PathTween(t, std::move(points), duration, type, mode, resolution, true);
}

TweenRef Tween::Fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
                     float duration) {
    return GetterTween<float>(std::move(getAlpha), std::move(setAlpha), endAlpha, duration);
}
TweenRef Tween::Color(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, const glm::vec4& end,
                      float duration) {
    return GetterTween<glm::vec4>(std::move(getter), std::move(setter), end, duration);
}
TweenRef Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return GetterTween<float>(std::move(getter), std::move(setter), end, duration);
}
TweenRef Tween::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, const glm::vec2& end,
                   float duration) {
    return GetterTween<glm::vec2>(std::move(getter), std::move(setter), end, duration);
}
TweenRef Tween::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, const glm::vec3& end,
                   float duration) {
    return GetterTween<glm::vec3>(std::move(getter), std::move(setter), end, duration);
}
TweenRef Tween::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, const glm::vec4& end,
                   float duration) {
    return GetterTween<glm::vec4>(std::move(getter), std::move(setter), end, duration);
}

TweenRef Tween::Float(float from, float to, float duration, std::function<void(float)> setter) {
    if (!setter) return {};
    // The getter returns the constant `from`, so nothing outside is read at the start. With
    // SetRelative, `to` becomes an offset: from 10 to 5 ends at 15.
    return ValueTween<float>([from] { return from; }, [setter = std::move(setter)](const float& v) { setter(v); }, to,
                             duration, nullptr);
}

TweenRef Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    TweenRef ref;
    // A tween of zero length that changes nothing: the delay does the waiting and the callback
    // runs as its completion. Killing the handle without completing it therefore cancels the call.
    TweenCore* c = NewCore(0.0f, ref);
    if (!c) return ref;
    c->apply = [](TweenCore&, float, int) {};
    c->ease = Ease::Linear;
    c->unscaled = ignoreTimeScale;
    c->onComplete = std::move(callback);
    ref.SetDelay(delay);
    return ref;
}

Sequence Tween::NewSequence() {
    TweenRef ref;
    TweenCore* c = NewCore(0.0f, ref);
    if (!c) return Sequence();
    c->isSequence = true;
    // Left Unset, the timeline would take the default out-quad ease, which would distort the
    // timing of the tweens inside it.
    c->ease = Ease::Linear;
    return Sequence(ref);
}

namespace {

// Runs `fn` on each top-level tween with this target and returns how many it ran on. Tweens inside
// a sequence (parent >= 0) are skipped, as the sequence drives them. A null target matches
// nothing, which keeps value tweens without a target from being caught together.
template <class Fn>
int ForTarget(const void* target, Fn fn) {
    TweenSystem* s = Engine::FindCurrent<TweenSystem>();
    if (!s || !target) return 0;
    // Handles are collected before any is touched: killing or completing can run callbacks that
    // start or end tweens, and so change active() during the walk. For the same reason each handle
    // is checked again before use.
    std::vector<TweenRef> found;
    for (uint32_t i : s->active()) {
        const TweenCore& c = s->CoreAt(i);
        if (!c.killed && c.parent < 0 && c.target == target) found.push_back(s->RefOf(i));
    }
    int n = 0;
    for (const TweenRef& r : found)
        if (r.IsActive()) {
            fn(r);
            ++n;
        }
    return n;
}

}  // namespace

int Tween::Kill(const void* target, bool complete) {
    return ForTarget(target, [complete](const TweenRef& r) { r.Kill(complete); });
}

int Tween::KillAll(bool complete) {
    TweenSystem* s = Engine::FindCurrent<TweenSystem>();
    if (!s) return 0;
    std::vector<TweenRef> all;
    for (uint32_t i : s->active())
        if (!s->CoreAt(i).killed && s->CoreAt(i).parent < 0) all.push_back(s->RefOf(i));
    for (const TweenRef& r : all) r.Kill(complete);
    // The count is taken from the handles gathered before the first kill, so it includes a tween
    // that an earlier one's callback ended.
    return static_cast<int>(all.size());
}

int Tween::Complete(const void* target) {
    return ForTarget(target, [](const TweenRef& r) { r.Complete(); });
}

int Tween::Pause(const void* target) {
    return ForTarget(target, [](const TweenRef& r) { r.Pause(); });
}

int Tween::Play(const void* target) {
    return ForTarget(target, [](const TweenRef& r) { r.Play(); });
}

bool Tween::IsTweening(const void* target) {
    // Runs an empty action for the count alone. A paused tween, or a finished one kept by
    // SetAutoKill(false), still counts, unlike in TotalPlayingTweens.
    return ForTarget(target, [](const TweenRef&) {}) > 0;
}

int Tween::TotalPlayingTweens() {
    TweenSystem* s = Engine::FindCurrent<TweenSystem>();
    if (!s) return 0;
    int n = 0;
    for (uint32_t i : s->active()) {
        const TweenCore& c = s->CoreAt(i);
        // A sequence counts as one, its children being excluded by `parent`. The last test drops
        // tweens whose linked object is already destroyed but which have not yet been marked as
        // killed.
        if (!c.killed && c.parent < 0 && c.playing && !c.completed && !(c.linked && !c.link)) ++n;
    }
    return n;
}

}  // namespace Platform
