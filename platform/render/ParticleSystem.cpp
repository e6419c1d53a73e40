/*
 * Runs a particle pool on the CPU: Update picks the clock and calls Simulate, which ages and moves
 * the living particles, then emits new ones from bursts and a steady rate through Spawn. Two flags
 * carry the state: emitting_ says new particles are due, while playing_ stays on after a one-shot
 * cycle until its last particle dies. Stop clears both, yet Update keeps simulating until the pool
 * is empty. BuildGeometry only reads the pool and turns each particle into a billboard.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"

namespace Platform {
namespace {

// Gives each system its own seed so that systems woken together don't emit identical patterns. The
// sequence is fixed, so the same Awake order repeats the same seeds.
uint32_t NextSeed() {
    static uint32_t seed = 12345;
    return seed += 7919;
}

}  // namespace

void ParticleSystem::Awake() { rng_.seed(NextSeed()); }

void ParticleSystem::Start() {
    // At the first frame rather than in Awake, so code that sets the system up right after adding it is heard.
    if (playOnAwake && !commanded_) Play(/*withChildren=*/false);
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(/*includeInactive=*/true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        p.commanded_ = true;
        // A system still emitting carries on undisturbed. One that has finished emitting but has
        // particles left restarts its cycle and keeps them.
        if (p.playing_ && p.emitting_) return;
        // A negative limit would turn into a huge size_t, hence the clamp to zero.
        p.alive_.reserve(static_cast<size_t>(std::max(p.maxParticles, 0)));
        p.playing_ = p.emitting_ = true;
        p.cycleTime_ = 0.0f;
        p.emitDebt_ = 0.0f;
        p.nextBurst_ = 0;
        // Simulate walks the bursts with a single index and stops at the first one not yet due, so
        // they must be in time order. Bursts added while emitting stay unsorted until a Play that
        // restarts the cycle.
        std::sort(p.bursts.begin(), p.bursts.end(),
                  [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStop behaviour) {
    ForSelfAndChildren(withChildren, [behaviour](ParticleSystem& p) {
        p.commanded_ = true;
        p.playing_ = p.emitting_ = false;
        if (behaviour == ParticleStop::StopEmittingAndClear) p.alive_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.alive_.clear(); });
}

void ParticleSystem::Emit(int count) {
    alive_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    Spawn(count);
}

// Needs min <= max, as the standard distribution does. A constant range returns early and draws no
// random number.
float ParticleSystem::Pick(const MinMax& range) {
    if (range.min == range.max) return range.min;
    return std::uniform_real_distribution<float>(range.min, range.max)(rng_);
}

glm::vec3 ParticleSystem::LocalDirection(glm::vec3& localOffset) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const float tau = 2.0f * std::numbers::pi_v<float>;
    auto onSphere = [&] {
        // Uniform height and uniform angle give points spread evenly over the sphere's surface,
        // without crowding at the poles.
        const float z = unit(rng_) * 2.0f - 1.0f, a = unit(rng_) * tau, r = std::sqrt(1.0f - z * z);
        return glm::vec3(r * std::cos(a), r * std::sin(a), z);
    };
    switch (shape) {
        case ParticleShape::Point: localOffset = glm::vec3(0.0f); return onSphere();
        case ParticleShape::Sphere: {
            const glm::vec3 d = onSphere();
            // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a
            // draw of 0.125 lands at half the radius.
            localOffset = d * (shapeRadius * std::cbrt(unit(rng_)));
            return d;
        }
        case ParticleShape::Hemisphere: {
            glm::vec3 d = onSphere();
            d.z = std::abs(d.z);
            localOffset = d * (shapeRadius * std::cbrt(unit(rng_)));
            return d;
        }
        case ParticleShape::Cone:
        default: {
            // The square root does the same for a disc's area: a draw of 0.25 lands at half the
            // radius.
            const float a = unit(rng_) * tau, r = std::sqrt(unit(rng_));
            const glm::vec3 disc(std::cos(a) * r, std::sin(a) * r, 0.0f);
            localOffset = disc * shapeRadius;
            // Directions lean outward in proportion to the distance from the axis. At 25 degrees
            // the rim leans the full 25 (tangent 0.466), a point halfway out about 13 (0.233). The
            // clamp stops short of 90, where the tangent blows up.
            const float spread = std::tan(glm::radians(std::clamp(shapeAngle, 0.0f, 89.0f)));
            return glm::normalize(glm::vec3(disc.x * spread, disc.y * spread, 1.0f));
        }
    }
}

void ParticleSystem::Spawn(int count) {
    const Transform& t = transform();
    const bool world = simulationSpace == ParticleSpace::World;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(alive_.size()) < maxParticles; ++i) {
        glm::vec3 offset;
        const glm::vec3 dir = LocalDirection(offset);
        Particle p;
        // World particles take the object's pose once, at birth, and stay behind when it moves;
        // local ones get it at drawing time in BuildGeometry.
        p.position = world ? t.TransformPoint(offset) : offset;
        p.velocity = (world ? t.TransformDirection(dir) : dir) * Pick(startSpeed);
        p.color = glm::mix(startColor, startColorAlt, unit(rng_));
        p.size = Pick(startSize);
        p.age = 0.0f;
        // Kept above zero because BuildGeometry divides the age by it.
        p.lifetime = std::max(Pick(startLifetime), 1e-3f);
        p.rotation = unit(rng_) * 6.2831853f;
        alive_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (size_t i = 0; i < alive_.size();) {
        Particle& p = alive_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is aged and tested
            // next. Removal is cheap but the pool's order is not kept.
            p = alive_.back();
            alive_.pop_back();
            continue;
        }
        ++i;
    }
    const glm::vec3 gravityWorld(0.0f, -9.81f * gravityModifier, 0.0f);
    // Local particles live in the object's axes, so world gravity is turned into them to keep
    // pulling downwards when the object is tilted.
    const glm::vec3 gravity = simulationSpace == ParticleSpace::World
                                  ? gravityWorld
                                  : transform().InverseTransformDirection(gravityWorld);
    // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor at zero stops a long frame from
    // reversing it.
    const float keep = drag > 0.0f ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    for (Particle& p : alive_) {
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    if (!emitting_) return;
    const float before = cycleTime_;
    cycleTime_ += dt;
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_; ++nextBurst_)
        Spawn(bursts[nextBurst_].count);
    // Fractions carry over between frames: at 10 per second and 0.25 s steps the debt is 2.5,
    // emitting 2, then 3.0, emitting 3. Only the part of the step inside the duration counts.
    emitDebt_ += rateOverTime * std::min(dt, std::max(duration - before, 0.0f));
    const int whole = static_cast<int>(emitDebt_);
    // Paid off before Spawn, so particles refused by a full pool are dropped rather than piling up
    // for later.
    emitDebt_ -= static_cast<float>(whole);
    Spawn(whole);
    if (cycleTime_ >= duration) {
        if (loop) {
            // Keeps the overshoot, so 1.15 s into a 1 s cycle continues at 0.15. The minimum
            // divisor avoids the NaN that fmod gives for zero.
            cycleTime_ = std::fmod(cycleTime_, std::max(duration, 1e-3f));
            nextBurst_ = 0;
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::Update() {
    if (!playing_ && alive_.empty()) return;
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    if (playing_ && !emitting_ && alive_.empty()) playing_ = false;
}

void ParticleSystem::BuildGeometry(GeometrySink& sink, const ViewBasis& view) {
    const bool world = simulationSpace == ParticleSpace::World;
    const glm::mat4& toWorld = transform().localToWorldMatrix();
    // Billboards are sized by one number, so a local system takes its scale from the x axis alone.
    const float scale = world ? 1.0f : transform().lossyScale().x;
    for (const Particle& p : alive_) {
        const float life = p.age / p.lifetime;
        const Color c = p.color * glm::mix(colorOverLifetimeStart, colorOverLifetimeEnd, life);
        const float size = p.size * glm::mix(sizeOverLifetimeStart, sizeOverLifetimeEnd, life) * scale;
        const glm::vec3 centre = world ? p.position : glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
        sink.Billboard(centre, size, view, Colors::ToRgba8(c), p.rotation);
    }
}

}  // namespace Platform
