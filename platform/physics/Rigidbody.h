#pragma once
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace Platform {

class PhysicsSystem;
namespace detail {
struct BodyNode;
}

// How AddForce applies its vector: Force (mass × distance / s², over the coming step), Acceleration (ignores
// mass, over the coming step), Impulse (mass × distance / s, at once), VelocityChange (ignores mass, at once).
// A force applied once changes the velocity exactly as an impulse of force × fixed step (0.02 s) does.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a body may not move along or turn about (world axes), as flags.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6),
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<uint32_t>(a) & static_cast<uint32_t>(RigidbodyConstraints::FreezeAll));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

// Discrete checks contacts at each step; Continuous also sweeps fast bodies so they cannot pass through thin
// colliders between two steps.
enum class CollisionDetectionMode { Discrete, Continuous };

// A simulated body (Bullet). The object's Transform and the body stay in step both ways: after each physics
// step the body's pose is written to the Transform, and a Transform moved by code (a teleport, a tween, a
// parent moving) is picked up before the next step and before queries, velocity kept. A kinematic body is
// moved only by its Transform and MovePosition/MoveRotation, and pushes dynamic bodies out of its way.
// The centre of mass is the volume-weighted centre of the body's solid colliders.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float value);
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& value);
    // Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& value);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool value);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints value);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool value);
    // Linear and angular drag, as the engine defines them: each step velocity *= 1 / (1 + drag × dt).
    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    // The body's pose (the object's pose while it is not in the world). Setting it teleports the body.
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& r);
    // Centre of mass in the object's (unscaled) frame, and in the world.
    glm::vec3 centerOfMass() const;
    glm::vec3 worldCenterOfMass() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);
    // Kinematic: moves there during the next step (so it pushes what is in the way). Dynamic: teleports there
    // at the next step.
    void MovePosition(const glm::vec3& p);
    void MoveRotation(const glm::quat& r);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Engine hooks.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    friend struct detail::BodyNode;

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    // Kept while the body is not in the world, applied when it enters.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    detail::BodyNode* node_ = nullptr;
    PhysicsSystem* system_ = nullptr;
};

}  // namespace Platform
