#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace Platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, as seen by the object receiving the callback: `normal` points from the other
// collider towards this one (the direction this object is pushed).
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float separation = 0.0f;  // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter / OnCollisionExit receive: the other side of the contact. The pointers are valid for
// the duration of the call; keep an ObjRef to hold on to them. Exit carries no contact points.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // its object
    Transform* transform = nullptr;    // its object's transform
    Rigidbody* rigidbody = nullptr;    // the rigidbody it is attached to, if any
    std::vector<ContactPoint> contacts;
    // Velocity of the other body minus this body's, sampled before the step that made the contact.
    glm::vec3 relativeVelocity{0.0f};

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

// The first (or each) collider a cast reaches.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the hit collider's transform
    Rigidbody* rigidbody = nullptr;  // the rigidbody the hit collider is attached to, if any
    int triangleIndex = -1;          // for mesh colliders
};

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers (default true).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace Platform
