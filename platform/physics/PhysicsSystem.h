#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/loop/EngineSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"

namespace Platform {

// The physics world (Bullet 3, float precision) as a loop subsystem. Each fixed step (after the components'
// FixedUpdate) it picks up Transforms moved by code, steps the world by the fixed time, writes the bodies'
// poses back to their Transforms and delivers, to every component of both objects (the collider's object and,
// when different, its rigidbody's object), OnTriggerEnter/Stay/Exit and OnCollisionEnter/Exit.
//
// Contact rules (the engine's): a pair reports only when at least one side has a rigidbody; a trigger pair
// (either side a trigger, trigger-vs-trigger included) reports Enter once, Stay every step after and Exit once;
// a solid pair reports collisions only when one side is a dynamic (non-kinematic) body. Colliders of one
// rigidbody never pair with each other. Pairs are per collider: an object with two colliders inside a trigger
// makes two pairs. A collider disabled, deactivated or destroyed while in a pair ends the pair at once with the
// Exit callbacks (the components being destroyed do not receive them). No callback reaches a destroyed
// component, and a pair whose collider is destroyed by an earlier callback of the same step is skipped.
//
// Layers: 32, with a collision matrix (IgnoreLayerCollision). Queries read each collider's object layer at the
// time of the query; the contact matrix follows a layer change from the next step.
//
// The Physics facade (Physics.h) is how game code reaches the current engine's system.
class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    void FixedStep(float fixedDeltaTime) override;
    // One step of dt seconds (what FixedStep does; tests and benchmarks may call it directly).
    void Step(float dt);

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& g);
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers_ = value; }
    // When on (the default), every query first picks up Transforms moved since the last step. Code that casts
    // many rays in a row may switch it off around them and call SyncTransforms once.
    bool autoSyncTransforms() const { return autoSyncTransforms_; }
    void SetAutoSyncTransforms(bool value) { autoSyncTransforms_ = value; }
    void SyncTransforms();

    // Queries; see Physics.h.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit, float maxDistance,
                 int layerMask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit* hit,
                    float maxDistance, int layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                                      int layerMask, QueryTriggerInteraction triggers);

    bool AnyTaggedNear(std::string_view tag, const glm::vec3& point, float radius);

    int colliderCount() const;
    int bodyCount() const;
    uint64_t stepCount() const;
    // Trigger and collision pairs currently touching.
    int pairCount() const;

    struct Impl;  // the Bullet world; internal to the physics sources

private:
    friend class Collider;
    friend class Rigidbody;

    void Add(Collider& c);
    void Remove(Collider& c);
    void Rebuild(Collider& c);
    void Add(Rigidbody& rb);
    void Remove(Rigidbody& rb);
    void ApplySettings(Rigidbody& rb);
    Impl& impl() { return *impl_; }

    std::unique_ptr<Impl> impl_;
    bool queriesHitTriggers_ = true;
    bool autoSyncTransforms_ = true;
};

}  // namespace Platform
