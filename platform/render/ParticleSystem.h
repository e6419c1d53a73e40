#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/GeometryRenderer.h"

namespace Platform {

// A value picked uniformly between two bounds for each particle.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;
    MinMax() = default;
    MinMax(float value) : min(value), max(value) {}  // NOLINT: a constant reads as a plain number
    MinMax(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into the cycle
    int count = 10;
};

enum class ParticleShape { Point, Sphere, Hemisphere, Cone };
enum class ParticleSpace { Local, World };
enum class ParticleStop { StopEmitting, StopEmittingAndClear };

// CPU particles drawn as camera-facing quads. The pool is sized to maxParticles once and reused, so
// emitting never allocates. Simulated in game time (or real time) whether or not anything is drawn.
class ParticleSystem : public GeometryRenderer {
public:
    // Main
    float duration = 1.0f;
    bool loop = true;
    bool playOnAwake = true;  // plays from the first frame unless told otherwise before it
    MinMax startLifetime{1.0f};
    MinMax startSpeed{5.0f};
    MinMax startSize{0.2f};
    Color startColor = Colors::White;
    Color startColorAlt = Colors::White;  // each particle takes a random mix of the two
    float gravityModifier = 0.0f;         // times 9.81 m/s^2 downwards
    float drag = 0.0f;                    // fraction of speed lost per second
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    bool useUnscaledTime = false;
    // Emission
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Shape, along the object's forward axis for the cone and hemisphere
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.5f;
    float shapeAngle = 25.0f;
    // Over the particle's life: colour and size multipliers going from start to end
    Color colorOverLifetimeStart = Colors::White;
    Color colorOverLifetimeEnd = Colors::White;
    float sizeOverLifetimeStart = 1.0f;
    float sizeOverLifetimeEnd = 1.0f;

    // Starts emitting from the beginning of a cycle; with children, their systems too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStop behaviour = ParticleStop::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits count particles now, playing or not.
    void Emit(int count);
    // Advances the simulation by dt seconds (the frame does this itself).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool IsAlive() const { return playing_ || !alive_.empty(); }
    int particleCount() const { return static_cast<int>(alive_.size()); }
    float time() const { return cycleTime_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void BuildGeometry(GeometrySink& sink, const ViewBasis& view) override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        Color color;
        float size;
        float age;
        float lifetime;
        float rotation;
    };
    template <class F>
    void ForSelfAndChildren(bool withChildren, F f);
    void Spawn(int count);
    glm::vec3 LocalDirection(glm::vec3& localOffset);
    float Pick(const MinMax& range);

    std::vector<Particle> alive_;
    std::minstd_rand rng_;
    bool playing_ = false;
    bool emitting_ = false;
    bool commanded_ = false;  // Play or Stop came before Start
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    size_t nextBurst_ = 0;
};

}  // namespace Platform
