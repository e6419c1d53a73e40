#pragma once
// Bullet-side state of the physics world. Only the physics sources include this header.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsSystem.h"
#include "platform/scene/ObjRef.h"

namespace Platform::detail {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }

// What a Bullet collision object stands for (its user index; the user pointer is the node).
enum ObjectKind : int { kStandaloneObject = 1, kBodyObject = 2, kQueryObject = 3 };

struct BodyNode;

// One collider in the world: either a child of its rigidbody's compound shape, or a collision object of its own
// (a static collider, a trigger, or a concave mesh; the last two follow their rigidbody as kinematic objects).
struct ColliderNode {
    PhysicsSystem::Impl* owner = nullptr;
    Collider* collider = nullptr;
    ObjRef<Collider> ref;
    uint64_t key = 0;  // the collider's HandleKey, its side of a contact pair's key
    BodyNode* body = nullptr;  // the rigidbody it moves with, or nullptr when static
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;           // storage of a concave mesh shape
    std::unique_ptr<btCollisionObject> object;      // when standalone
    int childIndex = -1;                            // when a compound child
    bool onBodyObject = false;                      // a compound child on its body's own object
    uint64_t version = UINT64_MAX;                  // transform world version last picked up
    glm::vec3 builtScale{1.0f};
    int layer = 0;
    std::string tag;  // its object's tag when last indexed
    // The hooks of its object and its body's object, as of GameObject::hookChanges() == hooksSeen.
    mutable uint8_t hooks = 0;
    mutable uint64_t hooksSeen = UINT64_MAX;
    bool trigger = false;
    bool concave = false;
    float volume = 0.0f;
    // The shape as built, for exact ray tests (world units): box half extents; sphere or capsule radius;
    // capsule half segment along `axis`.
    ColliderShape kind = ColliderShape::Box;
    glm::vec3 half{0.0f};
    float radius = 0.0f;
    float halfSegment = 0.0f;
    int axis = 1;
    bool convexHull = false;
    // As a compound child: pose relative to the body's object (unscaled frame), before the centre of mass.
    glm::vec3 offsetPosition{0.0f};
    glm::quat offsetRotation{1, 0, 0, 0};

    bool standalone() const { return object != nullptr; }
};

struct BodyNode {
    PhysicsSystem::Impl* owner = nullptr;
    Rigidbody* rb = nullptr;
    ObjRef<Rigidbody> ref;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // null when the body uses its only child's shape directly
    std::vector<ColliderNode*> children;   // compound children; index == child index
    std::vector<ColliderNode*> followers;  // standalone colliders moving with the body
    glm::vec3 com{0.0f};                   // centre of mass in the object's unscaled frame
    uint64_t version = UINT64_MAX;
    glm::vec3 preVelocity{0.0f};
    bool inWorld = false;
    bool dynamic = false;  // not kinematic, as last applied to Bullet
    bool compoundDirty = true;
    bool hasMovePosition = false;
    bool hasMoveRotation = false;
    glm::vec3 movePosition{0.0f};
    glm::quat moveRotation{1, 0, 0, 0};
    glm::vec3 pendingForce{0.0f};   // added before the body entered the world
    glm::vec3 pendingTorque{0.0f};
};

using PairKey = std::pair<uint64_t, uint64_t>;

struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
        return std::hash<uint64_t>{}(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
    }
};

struct PairState {
    ObjRef<Collider> a, b;
    bool trigger = false;
    uint64_t seenStep = 0;
    size_t enterEvent = 0;  // the step's Enter event, while seenStep is the step that made the pair
    uint64_t enterStep = UINT64_MAX;
};

struct ContactEvent {
    enum Kind : uint8_t { Enter, Stay, Exit } kind = Enter;
    bool trigger = false;
    PairKey key;
    ObjRef<Collider> a, b;
    ObjRef<Rigidbody> rbA, rbB;
    std::vector<ContactPoint> contactsForA;  // normals point from b towards a
    glm::vec3 velocityA{0.0f}, velocityB{0.0f};
};

uint64_t HandleKey(const Object* o);

}  // namespace Platform::detail

namespace Platform {

struct PhysicsSystem::Impl {
    explicit Impl(PhysicsSystem& owner);
    ~Impl();

    PhysicsSystem& system;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> filter;
    btEmptyShape emptyShape;

    std::vector<std::unique_ptr<detail::ColliderNode>> colliders;
    std::vector<std::unique_ptr<detail::BodyNode>> bodies;
    // Looked up for every contact of every step: hashed. Their exits are delivered in key order, as a walk
    // of ordered pairs would make them.
    std::unordered_map<detail::PairKey, detail::PairState, detail::PairKeyHash> pairs;
    // Colliders by their object's tag, for the casts that care about one tag only (few tags are in use).
    struct Tagged {
        std::string tag;
        std::vector<detail::ColliderNode*> nodes;
    };
    std::vector<Tagged> tagged;
    std::vector<detail::ContactEvent> stepEvents;  // kept between steps for its storage
    // Transform::trackedChanges() at the last sync, and whether something else (a MovePosition, a compound to
    // rebuild) wants the next sync to run anyway.
    uint64_t syncedChanges = 0;
    bool syncPending = true;
    std::array<uint32_t, 32> layerCollides{};  // bit j of row i: layers i and j collide
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    uint64_t steps = 0;
    bool delivering = false;

    // Membership.
    detail::BodyNode* FindBody(const Collider& c) const;
    void Attach(detail::ColliderNode& n);
    void Detach(detail::ColliderNode& n);
    void BuildShape(detail::ColliderNode& n);
    void RebuildCompound(detail::BodyNode& b);
    void AddBodyToWorld(detail::BodyNode& b);
    void RemoveBodyFromWorld(detail::BodyNode& b);
    void ApplyBodySettings(detail::BodyNode& b);
    void CleanPairs(btCollisionObject* o);
    btCollisionObject* ObjectOf(const detail::ColliderNode& n) const;
    void IndexTag(detail::ColliderNode& n);
    void UnindexTag(detail::ColliderNode& n);

    // Poses.
    void ColliderWorldPose(const detail::ColliderNode& n, glm::vec3& pos, glm::quat& rot) const;
    btTransform BodyWorldTransform(const detail::BodyNode& b) const;
    // Where a collider's shape is in the world now (its standalone object, or its place in its body).
    btTransform ShapeWorldTransform(const detail::ColliderNode& n) const;
    void Sync();
    void WriteBack();
    // Brings the object's broadphase box up to where its shape is now.
    void UpdateAabb(btCollisionObject& o);
    // Whether a collider's broadphase box holds slack around its shape (then that box is not its bounds).
    static bool HasSlack(const detail::ColliderNode& n);
    // The object's bounds as Bullet's broadphase takes them: its shape's box and the contact threshold.
    static void TightAabb(const btCollisionObject& o, btVector3& lo, btVector3& hi);
    void WakeBodiesNear(btCollisionObject& o);

    // Contacts.
    bool LayersCollide(int a, int b) const;
    // Bullet's broadphase filter for a collider's own object, or for a body of compound children: the bits of
    // their layers, and of the layers any of them meets (every bit for a layer out of range, or a body without
    // children).
    struct ProxyFilter {
        int group = -1;
        int mask = -1;
    };
    ProxyFilter ProxyFilterOf(const detail::ColliderNode& n) const;
    ProxyFilter ProxyFilterOf(const detail::BodyNode& b) const;
    bool ObjectsMayPair(const btCollisionObject* a, const btCollisionObject* b) const;
    detail::ColliderNode* Resolve(const btCollisionObject* o, int childIndex) const;
    bool ObjectAwake(const detail::ColliderNode& n) const;
    void GatherContacts(std::vector<detail::ContactEvent>& events);
    void EndPairsOf(const Collider& c, std::vector<detail::ContactEvent>& events);
    static void SortExits(std::vector<detail::ContactEvent>& events, size_t first);
    void Deliver(const std::vector<detail::ContactEvent>& events);
    void DeliverSide(Collider& self, Rigidbody* selfRb, Collider& other, Rigidbody* otherRb,
                     const detail::ContactEvent& e, bool sideA);
    // Whether a component of the collider's object, or of its rigidbody's object, handles any of `hooks`.
    static bool Handled(const detail::ColliderNode& n, uint8_t hooks);
    // Whether a component of a Bullet object's colliders or of its body's object handles a trigger hook.
    bool HearsTriggers(const btCollisionObject* o) const;

    // Queries.
    struct Filter {
        int mask = ~0;
        bool triggers = true;
    };
    Filter MakeFilter(int mask, QueryTriggerInteraction q) const;
    static bool Accepts(const detail::ColliderNode* n, const Filter& f);
    RaycastHit MakeHit(const detail::ColliderNode& n, const glm::vec3& point, const glm::vec3& normal, float distance,
                       int triangle) const;
    std::vector<detail::ColliderNode*> Overlap(btCollisionShape& shape, const btTransform& pose, const Filter& f);
};

}  // namespace Platform
