/*
 * Keeps colliders registered with the physics system and answers geometric questions about them
 * from their transform. Enabling adds a collider to the current PhysicsSystem, while disabling or
 * destroying removes it. Setters store the new value and go through ShapeChanged, which asks the
 * system for a rebuild if the collider belongs to one. The bounds and point tests are computed
 * from the current transform and shape values without consulting the physics world.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <glm/mat3x3.hpp>

#include "platform/loop/Engine.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

glm::vec3 AbsVec(const glm::vec3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// The capsule as a core segment from a to b with everything within radius of it, in world space
// and with scale applied.
struct CapsuleSegment {
    glm::vec3 a, b;
    float radius;
};

CapsuleSegment WorldCapsule(const CapsuleCollider& c) {
    const Transform& t = c.transform();
    const glm::vec3 s = AbsVec(t.lossyScale());
    const int axis = std::clamp(c.direction(), 0, 2);
    // The thickness follows the larger scale of the two axes across the capsule; for axis 1 those
    // are 2 and 0.
    const float radius = std::abs(c.radius()) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    // The radius is taken off because the height includes the caps. Height 2, radius 0.5 and scale
    // (1, 2, 1) along y give 2 * 2 * 0.5 - 0.5 = 1.5. If the caps alone exceed the height, the
    // result is 0 and the capsule becomes a sphere.
    const float half = std::max(0.0f, std::abs(c.height()) * s[axis] * 0.5f - radius);
    glm::vec3 dir(0.0f);
    dir[axis] = 1.0f;
    const glm::vec3 worldDir = t.rotation() * dir;
    const glm::vec3 centre = t.TransformPoint(c.center());
    return {centre - worldDir * half, centre + worldDir * half, radius};
}

}  // namespace

Collider::~Collider() {
    // Covers a collider destroyed while still registered, which would otherwise leave the system
    // with a dangling pointer.
    if (system_) system_->Remove(*this);
}

void Collider::OnEnable() {
    // Without a current physics system the collider is simply not added.
    if (PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>()) s->Add(*this);
}

void Collider::OnDisable() {
    if (system_) system_->Remove(*this);
}

void Collider::ShapeChanged() {
    // Outside the physics world there is no shape to rebuild, so the setter's stored value is the
    // whole change.
    if (system_) system_->Rebuild(*this);
}

void Collider::SetIsTrigger(bool value) {
    // Setting the same value again returns early and spares a rebuild; the other setters, apart
    // from SetMesh, do the same.
    if (isTrigger_ == value) return;
    isTrigger_ = value;
    ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& value) {
    if (center_ == value) return;
    center_ = value;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (node_) return node_->body ? node_->body->rb : nullptr;
    return nullptr;
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    Bounds b;
    switch (shapeType()) {
        case ColliderShape::Box: {
            const auto& box = static_cast<const BoxCollider&>(*this);
            const glm::vec3 half = AbsVec(box.size()) * AbsVec(t.lossyScale()) * 0.5f;
            const glm::mat3 r = glm::mat3_cast(t.rotation());
            b.center = t.TransformPoint(center());
            // The columns of r are the box's axes in world space, and summing their absolute parts
            // gives the smallest axis-aligned box around the rotated one. Half sizes (2, 1, 1)
            // turned 90 degrees about z become (1, 2, 1).
            b.extents = AbsVec(r[0]) * half.x + AbsVec(r[1]) * half.y + AbsVec(r[2]) * half.z;
            break;
        }
        case ColliderShape::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(*this);
            const glm::vec3 s = AbsVec(t.lossyScale());
            b.center = t.TransformPoint(center());
            // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5
            // with scale (1, 3, 2) gives 1.5.
            b.extents = glm::vec3(std::abs(sphere.radius()) * std::max({s.x, s.y, s.z}));
            break;
        }
        case ColliderShape::Capsule: {
            const CapsuleSegment seg = WorldCapsule(static_cast<const CapsuleCollider&>(*this));
            b.center = (seg.a + seg.b) * 0.5f;
            // Half the segment's span on each axis, widened by the radius to take in the caps.
            b.extents = AbsVec(seg.b - seg.a) * 0.5f + glm::vec3(seg.radius);
            break;
        }
        case ColliderShape::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(*this);
            // Without vertices the loop below would leave lo and hi at their starting values and
            // produce a meaningless box, so the object's position serves as the centre.
            if (mesh.vertices().empty()) {
                b.center = t.position();
                break;
            }
            glm::vec3 lo(1e30f), hi(-1e30f);
            for (const glm::vec3& v : mesh.vertices()) {
                // The centre offset is added in object space, so it is scaled and rotated together
                // with the vertex.
                const glm::vec3 w = t.TransformPoint(v + center());
                lo = glm::min(lo, w);
                hi = glm::max(hi, w);
            }
            b.center = (lo + hi) * 0.5f;
            b.extents = (hi - lo) * 0.5f;
            break;
        }
    }
    return b;
}

bool Collider::ContainsPoint(const glm::vec3& p) const {
    const Transform& t = transform();
    switch (shapeType()) {
        case ColliderShape::Box: {
            const auto& box = static_cast<const BoxCollider&>(*this);
            const glm::vec3 s = AbsVec(t.lossyScale());
            // In the box's own unscaled frame.
            const glm::vec3 local = glm::inverse(t.rotation()) * (p - t.TransformPoint(center()));
            // Undoing the rotation alone leaves local in world units, so the scale belongs in the
            // half size: size 2 at scale 3 reaches 3 from the centre. Points on the surface count
            // as inside.
            const glm::vec3 half = AbsVec(box.size()) * s * 0.5f;
            return glm::all(glm::lessThanEqual(AbsVec(local), half));
        }
        case ColliderShape::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(*this);
            const glm::vec3 s = AbsVec(t.lossyScale());
            const float r = std::abs(sphere.radius()) * std::max({s.x, s.y, s.z});
            return glm::length(p - t.TransformPoint(center())) <= r;
        }
        case ColliderShape::Capsule: {
            const CapsuleSegment seg = WorldCapsule(static_cast<const CapsuleCollider&>(*this));
            const glm::vec3 ab = seg.b - seg.a;
            const float len2 = glm::dot(ab, ab);
            // Finds how far along the segment the nearest point lies, clamped to its ends. From y
            // = -1.5 to 1.5, a point at y = 0.75 gives 6.75 / 9 = 0.75. A zero-length segment uses
            // k = 0 to avoid dividing by zero.
            const float k = len2 > 0.0f ? std::clamp(glm::dot(p - seg.a, ab) / len2, 0.0f, 1.0f) : 0.0f;
            return glm::length(p - (seg.a + ab * k)) <= seg.radius;
        }
        case ColliderShape::Mesh:
            return false;
    }
    return false;
}

void BoxCollider::SetSize(const glm::vec3& value) {
    if (size_ == value) return;
    size_ = value;
    ShapeChanged();
}

void SphereCollider::SetRadius(float value) {
    if (radius_ == value) return;
    radius_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float value) {
    if (radius_ == value) return;
    radius_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    if (height_ == value) return;
    height_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Clamping before the comparison means that passing 5 when the direction is already 2 causes
    // no rebuild.
    axis = std::clamp(axis, 0, 2);
    if (direction_ == axis) return;
    direction_ = axis;
    ShapeChanged();
}

// Takes both arrays by value and moves them in, so a caller that passes temporaries avoids a copy.
// There is no equality check: while registered, a call rebuilds the shape even for identical data.
void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
    if (convex_ == value) return;
    convex_ = value;
    ShapeChanged();
}

}  // namespace Platform
