#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/Collision.h"
#include "platform/scene/Component.h"

#include "platform/util/Bounds.h"

namespace Platform {

class PhysicsSystem;
class Rigidbody;
namespace detail {
struct ColliderNode;
}

enum class ColliderShape : uint8_t { Box, Sphere, Capsule, Mesh };

// Base of the colliders. A collider is in the physics world while it is enabled and its object is active
// (OnEnable adds it, OnDisable removes it; a collider switched off while touching something ends the contact
// with OnTriggerExit / OnCollisionExit at once). It belongs to the nearest Rigidbody on its object or its
// parents (several colliders of one body form a compound); without one it is static. Sizes follow the
// object's world scale. `isTrigger` colliders report overlaps instead of colliding.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // The rigidbody this collider moves with, or nullptr for a static collider (or one not in the world).
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the collider's shape.
    Bounds bounds() const;
    // True when the world point lies inside the collider's volume (always false for concave meshes).
    bool ContainsPoint(const glm::vec3& worldPoint) const;
    virtual ColliderShape shapeType() const = 0;

    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& value);

    // Engine hooks.
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;
    // Rebuilds the physics shape after a size change.
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    friend struct detail::ColliderNode;

    glm::vec3 center_{0.0f};
    bool isTrigger_ = false;
    detail::ColliderNode* node_ = nullptr;
    PhysicsSystem* system_ = nullptr;
};

// A box of `size` around `center` (object space).
class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void SetSize(const glm::vec3& value);
    ColliderShape shapeType() const override { return ColliderShape::Box; }

private:
    glm::vec3 size_{1.0f};
};

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);
    ColliderShape shapeType() const override { return ColliderShape::Sphere; }

private:
    float radius_ = 0.5f;
};

// A capsule whose total `height` (caps included) lies along `direction`: 0 = x, 1 = y (default), 2 = z.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    int direction() const { return direction_; }
    void SetDirection(int axis);
    ColliderShape shapeType() const override { return ColliderShape::Capsule; }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// Triangles in object space (indices in threes). A concave mesh is static or follows its rigidbody as a
// kinematic shape; with `convex` set it becomes the hull of its vertices and can be part of a dynamic body.
// Rays see a triangle (a, b, c) only from the side that (b - a) x (c - a) points to, so a ray never reports a
// closed mesh it starts inside. SetMesh may be called every frame (the doll's view cone does).
class MeshCollider : public Collider {
public:
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    bool convex() const { return convex_; }
    void SetConvex(bool value);
    ColliderShape shapeType() const override { return ColliderShape::Mesh; }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> indices_;
    bool convex_ = false;
};

}  // namespace Platform
