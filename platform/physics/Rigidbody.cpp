/*
 * Keeps a component's physics settings and motion in step with a Bullet body that may or may not
 * exist yet. Setters store their value first and then, if a system is attached, have it apply the
 * settings to the body. Velocity and pose getters read the live body while its node is in the
 * world, and otherwise fall back to the stored fields or the Transform. Forces go straight to the
 * body and wake it, while MovePosition and MoveRotation only leave a target on the node.
 */
#include "platform/physics/Rigidbody.h"
#include <algorithm>
#include <cmath>

#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/GameObject.h"

namespace Platform {

using detail::ToBt;
using detail::ToGlm;

namespace {

// Zeroes the frozen axes of a world-space vector, testing the position flags when `linear` is true
// and the rotation flags otherwise. With FreezePositionY, a velocity of (3, 4, 5) becomes (3, 0,
// 5).
glm::vec3 Mask(const glm::vec3& v, RigidbodyConstraints c, bool linear) {
    using RC = RigidbodyConstraints;
    glm::vec3 out = v;
    if (HasFlag(c, linear ? RC::FreezePositionX : RC::FreezeRotationX)) out.x = 0.0f;
    if (HasFlag(c, linear ? RC::FreezePositionY : RC::FreezeRotationY)) out.y = 0.0f;
    if (HasFlag(c, linear ? RC::FreezePositionZ : RC::FreezeRotationZ)) out.z = 0.0f;
    return out;
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (system_) system_->Remove(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>()) s->Add(*this);
}

void Rigidbody::OnDisable() {
    if (system_) system_->Remove(*this);
}

void Rigidbody::SetMass(float value) {
    // AddForce divides by the mass, so it must stay above zero. Zero, negative values and NaN all
    // fail the test and become 1e-7.
    mass_ = value > 0.0f ? value : 1e-7f;
    if (system_) system_->ApplySettings(*this);
}

glm::vec3 Rigidbody::velocity() const {
    if (node_ && node_->inWorld) return ToGlm(node_->body->getLinearVelocity());
    return velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& value) {
    const glm::vec3 v = Mask(value, constraints_, true);
    // Stored for a kinematic body too, although its Bullet body is left alone.
    velocity_ = v;
    if (node_ && node_->inWorld && !isKinematic_) {
        node_->body->setLinearVelocity(ToBt(v));
        // Bullet does not wake a sleeping body when its velocity is set. A zero velocity is no
        // reason to wake it.
        if (v != glm::vec3(0.0f)) node_->body->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (node_ && node_->inWorld) return ToGlm(node_->body->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    const glm::vec3 w = Mask(value, constraints_, false);
    angularVelocity_ = w;
    if (node_ && node_->inWorld && !isKinematic_) {
        node_->body->setAngularVelocity(ToBt(w));
        if (w != glm::vec3(0.0f)) node_->body->activate(true);
    }
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity_ == value) return;
    useGravity_ = value;
    if (system_) system_->ApplySettings(*this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    if (node_) {
        // A body that becomes dynamic again starts from rest, so the stored velocities are cleared
        // before the rebuild.
        if (!value) {
            velocity_ = glm::vec3(0.0f);
            angularVelocity_ = glm::vec3(0.0f);
        }
        node_->compoundDirty = true;
        // `system_` is used without a test here: a set `node_` must always come with a set
        // `system_`.
        system_->impl().RebuildCompound(*node_);
    }
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    if (node_ && node_->inWorld) {
        // Cancels the motion the body already has on a newly frozen axis: (2, -9, 0) under
        // FreezePositionY goes on as (2, 0, 0).
        node_->body->setLinearVelocity(ToBt(Mask(velocity(), value, true)));
        node_->body->setAngularVelocity(ToBt(Mask(angularVelocity(), value, false)));
    }
    if (system_) system_->ApplySettings(*this);
}

void Rigidbody::SetFreezeRotation(bool value) {
    // Position flags survive both ways. FreezePositionX with FreezeRotationY is 34; true gives 34
    // | 112 = 114, false gives 34 & 14 = 2.
    SetConstraints(value ? (constraints_ | RigidbodyConstraints::FreezeRotation)
                         : (constraints_ & ~RigidbodyConstraints::FreezeRotation));
}

void Rigidbody::SetDrag(float value) {
    // A negative drag would make the body speed up, so it is raised to zero.
    drag_ = std::max(0.0f, value);
    if (system_) system_->ApplySettings(*this);
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag_ = std::max(0.0f, value);
    if (system_) system_->ApplySettings(*this);
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    if (system_) system_->ApplySettings(*this);
}

glm::vec3 Rigidbody::position() const {
    if (node_ && node_->inWorld) {
        const btTransform& wt = node_->body->getWorldTransform();
        // Bullet places a body's origin at its centre of mass, so the turned offset is taken off
        // to get the object's origin. With the body at (0, 5, 0), `com` (0, 1, 0) and a half turn
        // about X, the result is (0, 6, 0).
        return ToGlm(wt.getOrigin()) - ToGlm(wt.getRotation()) * node_->com;
    }
    return transform().position();
}

void Rigidbody::SetPosition(const glm::vec3& p) {
    transform().SetPosition(p);
    // position() reads the body while it is in the world, so the changed Transform has to be
    // handed over now.
    if (system_) system_->SyncTransforms();
}

glm::quat Rigidbody::rotation() const {
    if (node_ && node_->inWorld) return glm::normalize(ToGlm(node_->body->getWorldTransform().getRotation()));
    return transform().rotation();
}

void Rigidbody::SetRotation(const glm::quat& r) {
    transform().SetRotation(r);
    if (system_) system_->SyncTransforms();
}

glm::vec3 Rigidbody::centerOfMass() const { return node_ ? node_->com : glm::vec3(0.0f); }

glm::vec3 Rigidbody::worldCenterOfMass() const {
    if (node_ && node_->inWorld) return ToGlm(node_->body->getWorldTransform().getOrigin());
    return transform().position();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_) return;
    // With no live body, the instant modes go into `velocity_`: an impulse of 10 on mass 2 adds 5.
    // The lasting modes add up in the node's `pendingForce`, and without a node they have no
    // effect.
    if (!node_ || !node_->inWorld) {
        if (mode == ForceMode::Impulse) velocity_ += Mask(force, constraints_, true) / mass_;
        if (mode == ForceMode::VelocityChange) velocity_ += Mask(force, constraints_, true);
        if (node_ && mode == ForceMode::Force) node_->pendingForce += force;
        if (node_ && mode == ForceMode::Acceleration) node_->pendingForce += force * mass_;
        return;
    }
    btRigidBody& body = *node_->body;
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(ToBt(force)); break;
        case ForceMode::Acceleration: body.applyCentralForce(ToBt(force * mass_)); break;
        case ForceMode::Impulse: body.applyCentralImpulse(ToBt(force)); break;
        // Bullet divides an impulse by the mass, so multiplying first cancels it: a change of 3 on
        // mass 2 is an impulse of 6, which adds 3.
        case ForceMode::VelocityChange: body.applyCentralImpulse(ToBt(force * mass_)); break;
    }
    // A zero force must not wake the body, or a caller that passes one every frame would keep it
    // from sleeping.
    if (force != glm::vec3(0.0f)) body.activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    // Unlike AddForce, nothing is stored for later: a torque on a body outside the world is
    // dropped.
    if (isKinematic_ || !node_ || !node_->inWorld) return;
    btRigidBody& body = *node_->body;
    // Acceleration and velocity-change modes ignore the inertia: scale by it.
    auto scaled = [&](const glm::vec3& t) {
        const btMatrix3x3& inv = body.getInvInertiaTensorWorld();
        const btScalar det = inv.determinant();
        // A body that cannot turn has a zero inverse inertia, which has no inverse, so it gets no
        // torque.
        if (std::abs(det) < 1e-12f) return btVector3(0, 0, 0);
        // Bullet multiplies by the inverse inertia, so the inertia cancels out. With an inverse of
        // 0.5 about the turning axis, a change of 3 becomes an impulse of 6 and adds 3 rad/s.
        return inv.inverse() * ToBt(t);
    };
    switch (mode) {
        case ForceMode::Force: body.applyTorque(ToBt(torque)); break;
        case ForceMode::Acceleration: body.applyTorque(scaled(torque)); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(ToBt(torque)); break;
        case ForceMode::VelocityChange: body.applyTorqueImpulse(scaled(torque)); break;
    }
    if (torque != glm::vec3(0.0f)) body.activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    if (isKinematic_ || !node_ || !node_->inWorld) {
        // Only the push is kept here; the turning effect of the point is lost.
        AddForce(force, mode);
        return;
    }
    btRigidBody& body = *node_->body;
    // Bullet takes the point relative to the centre of mass, which is the body's origin, not the
    // object's.
    const btVector3 rel = ToBt(worldPoint) - body.getWorldTransform().getOrigin();
    switch (mode) {
        case ForceMode::Force: body.applyForce(ToBt(force), rel); break;
        case ForceMode::Acceleration: body.applyForce(ToBt(force * mass_), rel); break;
        case ForceMode::Impulse: body.applyImpulse(ToBt(force), rel); break;
        case ForceMode::VelocityChange: body.applyImpulse(ToBt(force * mass_), rel); break;
    }
    if (force != glm::vec3(0.0f)) body.activate(true);
}

void Rigidbody::MovePosition(const glm::vec3& p) {
    if (!node_) {
        transform().SetPosition(p);
        return;
    }
    // Only records the target, so position() does not change yet, and a second call replaces a
    // target still waiting.
    node_->hasMovePosition = true;
    node_->owner->syncPending = true;
    node_->movePosition = p;
}

void Rigidbody::MoveRotation(const glm::quat& r) {
    if (!node_) {
        transform().SetRotation(r);
        return;
    }
    node_->hasMoveRotation = true;
    node_->owner->syncPending = true;
    node_->moveRotation = glm::normalize(r);
}

void Rigidbody::Sleep() {
    if (!node_ || !node_->inWorld || isKinematic_) return;
    // The velocities are cleared first, as Bullet would keep them through sleep and the body would
    // move off with them on waking.
    node_->body->setLinearVelocity(btVector3(0, 0, 0));
    node_->body->setAngularVelocity(btVector3(0, 0, 0));
    node_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Also restarts Bullet's sleep timer, so calling it on a body that is awake puts off its
    // sleep.
    if (node_ && node_->inWorld && !isKinematic_) node_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return node_ && node_->inWorld && node_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Platform
