#include "platform/physics/PhysicsSystem.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/physics/PhysicsInternal.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/util/Log.h"

namespace Platform {

using detail::BodyNode;
using detail::ColliderNode;
using detail::ContactEvent;
using detail::PairKey;
using detail::PairState;
using detail::ToBt;
using detail::ToGlm;

namespace {

// Trigger pairs touch while their shapes overlap; solid pairs from the moment Bullet keeps a contact point
// for them (within its contact threshold of 2 cm, as the engine's contact offset), so that a collision is
// reported with the velocity of the impact.
constexpr float kTriggerTouchDistance = 0.0f;
// Around the shape of a trigger that follows a body, on every side: a runner's volume leaves it every few steps.
// Wider slack costs more than it saves: every other proxy's test and every ray meet the fatter boxes.
constexpr float kProxySlack = 0.2f;
// Bodies slower than this (m/s, rad/s) for two seconds fall asleep: the engine's default sleep energy.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// The engine's drag (v *= 1 / (1 + drag dt) per step) as Bullet's damping (v *= (1 - d)^dt), for the fixed step.
float DragToDamping(float drag, float dt = 0.02f) {
    if (drag <= 0.0f) return 0.0f;
    const float keep = std::pow(1.0f + drag * dt, -1.0f / dt);
    return std::clamp(1.0f - keep, 0.0f, 1.0f);
}

// Children of compound shapes are filtered by the collision matrix one by one (Bullet asks through these
// globals for every pair of compound children and for a compound child against another object's shape).
bool ChildShapesMayCollide(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* na = static_cast<const ColliderNode*>(a->getUserPointer());
    const auto* nb = static_cast<const ColliderNode*>(b->getUserPointer());
    if (!na || !nb || !na->owner) return true;
    return na->owner->LayersCollide(na->layer, nb->layer);
}

struct InstallChildFilter {
    InstallChildFilter() {
        gCompoundChildShapePairCallback = &ChildShapesMayCollide;
        gCompoundCompoundChildShapePairCallback = &ChildShapesMayCollide;
    }
};

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(PhysicsSystem::Impl& impl) : impl_(impl) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // The proxies carry their objects' layers and the layers those meet: in a crowd most candidate pairs
        // end here, on memory the broadphase has at hand.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        return impl_.ObjectsMayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                    static_cast<const btCollisionObject*>(p1->m_clientObject));
    }

private:
    PhysicsSystem::Impl& impl_;
};

// Bullet asks before each step's narrowphase of a pair. A trigger pair no component of either side listens to
// is left untested: it would only make events no one receives. It is tested again from the step a listener
// appears, and then enters as if it had just begun to touch.
class ContactDispatcher : public btCollisionDispatcher {
public:
    ContactDispatcher(btCollisionConfiguration* configuration, const PhysicsSystem::Impl& impl)
        : btCollisionDispatcher(configuration), impl_(impl) {
        setNearCallback(&TestPair);
    }
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        if (!btCollisionDispatcher::needsCollision(a, b)) return false;
        if (a->hasContactResponse() && b->hasContactResponse()) return true;  // solid: the solver needs it
        return impl_.HearsTriggers(a) || impl_.HearsTriggers(b);
    }

private:
    // Bullet keeps a pair's contact points from step to step and drops one only once it has drifted apart or
    // sideways: a shape passing straight through a trigger leaves a point behind that still reads as touching
    // for as long as the broadphase keeps the pair. A trigger pair being tested keeps only the points of this
    // step, so it touches exactly while its shapes overlap.
    static void TestPair(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
        const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (pair.m_algorithm && !(a->hasContactResponse() && b->hasContactResponse()) &&
            (a->isActive() || b->isActive())) {
            btManifoldArray& manifolds = static_cast<ContactDispatcher&>(dispatcher).manifolds_;
            manifolds.resize(0);
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
        }
        defaultNearCallback(pair, dispatcher, info);
    }

    const PhysicsSystem::Impl& impl_;
    btManifoldArray manifolds_;  // kept for its storage
};

// Before each step Bullet brings the broadphase boxes of the objects that may have moved up to date: through
// ours, so that the boxes with slack keep it.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(PhysicsSystem::Impl& impl, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                  btConstraintSolver* solver, btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), impl_(impl) {}
    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* o = m_collisionObjects[i];
            if (m_forceUpdateAllAabbs || o->isActive()) impl_.UpdateAabb(*o);
        }
    }

private:
    PhysicsSystem::Impl& impl_;
};

bool Contains(const btBroadphaseProxy& p, const btVector3& lo, const btVector3& hi) {
    for (int i = 0; i < 3; ++i)
        if (lo[i] < p.m_aabbMin[i] || hi[i] > p.m_aabbMax[i]) return false;
    return true;
}

glm::vec3 AbsVec(const glm::vec3& v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

}  // namespace

uint64_t detail::HandleKey(const Object* o) {
    return (static_cast<uint64_t>(o->HandleGeneration()) << 32) | o->HandleIndex();
}

// ---------------------------------------------------------------------------------------------------------
// Impl: set-up

PhysicsSystem::Impl::Impl(PhysicsSystem& owner) : system(owner) {
    static InstallChildFilter install;
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<ContactDispatcher>(configuration.get(), *this);
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<DynamicsWorld>(*this, dispatcher.get(), broadphase.get(), solver.get(),
                                            configuration.get());
    world->setGravity(ToBt(gravity));
    world->setForceUpdateAllAabbs(false);
    // Each proxy whose box moves would otherwise be tested against both trees on its own, at once: in a crowd
    // that is every runner every step. Deferred, the broadphase meets the moving tree with itself and with the
    // resting one once per step, in its pair search.
    broadphase->m_deferedcollide = true;
    filter = std::make_unique<PairFilter>(*this);
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    layerCollides.fill(0xFFFFFFFFu);
}

PhysicsSystem::Impl::~Impl() {
    for (auto& b : bodies)
        if (b->inWorld) world->removeRigidBody(b->body.get());
    for (auto& c : colliders)
        if (c->object) world->removeCollisionObject(c->object.get());
    for (auto& c : colliders) {
        c->collider->transform().Untrack();
        c->collider->node_ = nullptr;
        c->collider->system_ = nullptr;
    }
    for (auto& b : bodies) {
        b->rb->transform().Untrack();
        b->rb->node_ = nullptr;
        b->rb->system_ = nullptr;
    }
    colliders.clear();
    bodies.clear();
    world.reset();
}

// ---------------------------------------------------------------------------------------------------------
// Impl: shapes and membership

btCollisionObject* PhysicsSystem::Impl::ObjectOf(const ColliderNode& n) const {
    if (n.object) return n.object.get();
    if (n.body && n.childIndex >= 0) return n.body->body.get();
    return nullptr;
}

void PhysicsSystem::Impl::IndexTag(ColliderNode& n) {
    n.tag = n.collider->gameObject()->tag();
    auto list = std::find_if(tagged.begin(), tagged.end(), [&](const Tagged& t) { return t.tag == n.tag; });
    if (list == tagged.end()) list = tagged.insert(tagged.end(), Tagged{n.tag, {}});
    list->nodes.push_back(&n);
}

void PhysicsSystem::Impl::UnindexTag(ColliderNode& n) {
    for (Tagged& list : tagged)
        if (list.tag == n.tag) std::erase(list.nodes, &n);
}

BodyNode* PhysicsSystem::Impl::FindBody(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->node_ && rb->system_ == &system)
            return rb->node_;
    }
    return nullptr;
}

void PhysicsSystem::Impl::ColliderWorldPose(const ColliderNode& n, glm::vec3& pos, glm::quat& rot) const {
    const Transform& t = n.collider->transform();
    pos = t.TransformPoint(n.collider->center());
    rot = t.rotation();
}

void PhysicsSystem::Impl::BuildShape(ColliderNode& n) {
    n.shape.reset();
    n.mesh.reset();
    n.concave = false;
    n.convexHull = false;
    n.volume = 0.0f;
    n.kind = ColliderShape::Mesh;
    const glm::vec3 lossy = n.collider->transform().lossyScale();
    const glm::vec3 s = AbsVec(lossy);
    n.builtScale = lossy;
    constexpr float kMin = 1e-4f;
    switch (n.collider->shapeType()) {
        case ColliderShape::Box: {
            const auto& box = static_cast<const BoxCollider&>(*n.collider);
            const glm::vec3 half = glm::max(AbsVec(box.size()) * s * 0.5f, glm::vec3(kMin));
            auto shape = std::make_unique<btBoxShape>(ToBt(half));
            shape->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
            n.volume = 8.0f * half.x * half.y * half.z;
            n.shape = std::move(shape);
            n.kind = ColliderShape::Box;
            n.half = half;
            break;
        }
        case ColliderShape::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(*n.collider);
            const float r = std::max(std::abs(sphere.radius()) * std::max({s.x, s.y, s.z}), kMin);
            n.volume = 4.18879f * r * r * r;
            n.shape = std::make_unique<btSphereShape>(r);
            n.kind = ColliderShape::Sphere;
            n.radius = r;
            break;
        }
        case ColliderShape::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(*n.collider);
            const int axis = std::clamp(cap.direction(), 0, 2);
            const float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float r = std::max(std::abs(cap.radius()) * radial, kMin);
            const float h = std::abs(cap.height()) * s[axis];
            const float cylinder = std::max(0.0f, h - 2.0f * r);
            n.volume = 3.14159265f * r * r * cylinder + 4.18879f * r * r * r;
            n.kind = ColliderShape::Capsule;
            n.radius = r;
            n.halfSegment = cylinder * 0.5f;
            n.axis = axis;
            if (axis == 0)
                n.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            else if (axis == 2)
                n.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            else
                n.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            break;
        }
        case ColliderShape::Mesh: {
            const auto& mc = static_cast<const MeshCollider&>(*n.collider);
            const auto& v = mc.vertices();
            const auto& idx = mc.indices();
            if (v.empty() || idx.size() < 3) break;
            if (mc.convex()) {
                auto hull = std::make_unique<btConvexHullShape>();
                glm::vec3 lo(1e30f), hi(-1e30f);
                for (const glm::vec3& p : v) {
                    const glm::vec3 q = p * lossy;
                    hull->addPoint(ToBt(q), false);
                    lo = glm::min(lo, q);
                    hi = glm::max(hi, q);
                }
                hull->recalcLocalAabb();
                hull->setMargin(0.01f);
                const glm::vec3 ext = hi - lo;
                n.volume = ext.x * ext.y * ext.z;
                n.shape = std::move(hull);
                n.convexHull = true;
            } else {
                auto mesh = std::make_unique<btTriangleMesh>(true, false);
                const size_t count = idx.size() / 3 * 3;
                int added = 0;
                for (size_t i = 0; i < count; i += 3) {
                    if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
                    mesh->addTriangle(ToBt(v[idx[i]] * lossy), ToBt(v[idx[i + 1]] * lossy), ToBt(v[idx[i + 2]] * lossy));
                    ++added;
                }
                if (added == 0) break;
                n.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true, true);
                n.mesh = std::move(mesh);
                n.concave = true;
            }
            break;
        }
    }
    if (n.shape) n.shape->setUserPointer(&n);
}

void PhysicsSystem::Impl::Attach(ColliderNode& n) {
    GameObject* go = n.collider->gameObject();
    n.trigger = n.collider->isTrigger();
    n.layer = go->layer();
    if (!n.shape) BuildShape(n);
    BodyNode* b = FindBody(*n.collider);
    n.body = b;
    n.hooksSeen = UINT64_MAX;  // its body's object may be another
    n.childIndex = -1;
    n.version = n.collider->transform().worldVersion();
    if (!n.shape) return;  // an empty mesh: registered, nothing to collide with
    if (b && !n.trigger && !n.concave) {
        n.childIndex = static_cast<int>(b->children.size());
        n.onBodyObject = go == b->rb->gameObject();
        b->children.push_back(&n);
        b->compoundDirty = true;
        return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(n.shape.get());
    int flags = b ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (n.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setUserIndex(detail::kStandaloneObject);
    object->setUserPointer(&n);
    glm::vec3 pos;
    glm::quat rot;
    ColliderWorldPose(n, pos, rot);
    object->setWorldTransform(btTransform(ToBt(rot), ToBt(pos)));
    object->setInterpolationWorldTransform(object->getWorldTransform());
    const ProxyFilter proxy = ProxyFilterOf(n);
    world->addCollisionObject(object.get(), proxy.group, proxy.mask);
    // Static objects rest like Bullet's static bodies; followers are tested every step.
    object->forceActivationState(b ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    n.object = std::move(object);
    if (b) b->followers.push_back(&n);
}

void PhysicsSystem::Impl::Detach(ColliderNode& n) {
    if (n.object) {
        world->removeCollisionObject(n.object.get());
        n.object.reset();
        if (n.body) std::erase(n.body->followers, &n);
    } else if (n.body && n.childIndex >= 0) {
        BodyNode& b = *n.body;
        std::erase(b.children, &n);
        for (size_t i = 0; i < b.children.size(); ++i) b.children[i]->childIndex = static_cast<int>(i);
        b.compoundDirty = true;
        RebuildCompound(b);
    }
    n.body = nullptr;
    n.childIndex = -1;
}

btTransform PhysicsSystem::Impl::BodyWorldTransform(const BodyNode& b) const {
    const Transform& t = b.rb->transform();
    const glm::quat rot = t.rotation();
    const glm::vec3 pos = t.position() + rot * b.com;
    return btTransform(ToBt(rot), ToBt(pos));
}

btTransform PhysicsSystem::Impl::ShapeWorldTransform(const ColliderNode& n) const {
    if (n.object) return n.object->getWorldTransform();
    if (n.body && n.body->body) {
        const btTransform& body = n.body->body->getWorldTransform();
        if (!n.body->compound) return body;
        return body * n.body->compound->getChildTransform(n.childIndex);
    }
    return btTransform::getIdentity();
}

void PhysicsSystem::Impl::RemoveBodyFromWorld(BodyNode& b) {
    if (!b.inWorld) return;
    world->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsSystem::Impl::AddBodyToWorld(BodyNode& b) {
    if (b.inWorld) return;
    const ProxyFilter proxy = ProxyFilterOf(b);
    world->addRigidBody(b.body.get(), proxy.group, proxy.mask);
    b.inWorld = true;
    if (b.rb->isKinematic())
        b.body->forceActivationState(DISABLE_DEACTIVATION);
    else
        b.body->activate(true);
}

void PhysicsSystem::Impl::RebuildCompound(BodyNode& b) {
    const bool existed = static_cast<bool>(b.body);
    btVector3 linear = ToBt(b.rb->velocity_);
    btVector3 angular = ToBt(b.rb->angularVelocity_);
    if (existed) {
        linear = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
    }
    RemoveBodyFromWorld(b);

    const Transform& t = b.rb->transform();
    const glm::vec3 objPos = t.position();
    const glm::quat objRot = t.rotation();
    const glm::quat inv = glm::inverse(objRot);
    glm::vec3 weighted(0.0f);
    float total = 0.0f;
    for (ColliderNode* c : b.children) {
        glm::vec3 pos;
        glm::quat rot;
        ColliderWorldPose(*c, pos, rot);
        c->offsetPosition = inv * (pos - objPos);
        c->offsetRotation = glm::normalize(inv * rot);
        weighted += c->offsetPosition * c->volume;
        total += c->volume;
        c->version = c->collider->transform().worldVersion();
    }
    b.com = total > 0.0f ? weighted / total : glm::vec3(0.0f);

    // One collider lined up with its object: the body uses that shape itself (Bullet's direct convex pairs,
    // such as capsule against capsule, are much cheaper than compound ones).
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = &emptyShape;
    if (b.children.size() == 1 && std::abs(std::abs(b.children[0]->offsetRotation.w) - 1.0f) < 1e-6f) {
        b.com = b.children[0]->offsetPosition;
        shape = b.children[0]->shape.get();
    } else if (!b.children.empty()) {
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
        for (ColliderNode* c : b.children)
            compound->addChildShape(btTransform(ToBt(c->offsetRotation), ToBt(c->offsetPosition - b.com)),
                                    c->shape.get());
        shape = compound.get();
    }

    if (!existed) {
        btRigidBody::btRigidBodyConstructionInfo info(b.rb->mass(), nullptr, shape);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(detail::kBodyObject);
        b.body->setUserPointer(&b);
    } else {
        b.body->setCollisionShape(shape);
    }
    b.compound = std::move(compound);  // the previous compound goes only now, after the body let go of it
    const btTransform pose = BodyWorldTransform(b);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.body->setCenterOfMassTransform(pose);
    ApplyBodySettings(b);
    if (!b.rb->isKinematic()) {
        b.body->setLinearVelocity(linear);
        b.body->setAngularVelocity(angular);
    }
    AddBodyToWorld(b);
    b.version = t.worldVersion();
    b.compoundDirty = false;
    // Followers' contact rules depend on the body's kind.
    for (ColliderNode* f : b.followers) CleanPairs(f->object.get());
}

void PhysicsSystem::Impl::ApplyBodySettings(BodyNode& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    // Inertia per unit mass of the body's shape.
    btVector3 inertia(0.1f, 0.1f, 0.1f);
    if (b.children.size() == 1 && !b.compound) {
        b.children[0]->shape->calculateLocalInertia(1.0f, inertia);
    } else if (b.compound) {
        b.compound->calculateLocalInertia(1.0f, inertia);
    }
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.dynamic = !rb.isKinematic();
    if (rb.isKinematic()) {
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        const float m = std::max(rb.mass(), 1e-6f);
        body.setMassProps(m, inertia * m);
        body.setCollisionFlags(flags);
    }
    body.updateInertiaTensor();
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity() && !rb.isKinematic() ? ToBt(gravity) : btVector3(0, 0, 0));
    body.setDamping(DragToDamping(rb.drag()), DragToDamping(rb.angularDrag()));
    const auto c = rb.constraints();
    using RC = RigidbodyConstraints;
    body.setLinearFactor(btVector3(HasFlag(c, RC::FreezePositionX) ? 0.0f : 1.0f,
                                   HasFlag(c, RC::FreezePositionY) ? 0.0f : 1.0f,
                                   HasFlag(c, RC::FreezePositionZ) ? 0.0f : 1.0f));
    body.setAngularFactor(btVector3(HasFlag(c, RC::FreezeRotationX) ? 0.0f : 1.0f,
                                    HasFlag(c, RC::FreezeRotationY) ? 0.0f : 1.0f,
                                    HasFlag(c, RC::FreezeRotationZ) ? 0.0f : 1.0f));
    body.setSleepingThresholds(kSleepLinear, kSleepAngular);
    if (rb.collisionDetectionMode() == CollisionDetectionMode::Continuous && !b.children.empty()) {
        btVector3 lo, hi;
        body.getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 ext = hi - lo;
        const float smallest = std::max(0.01f, std::min({ext.x(), ext.y(), ext.z()}));
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.4f);
    } else {
        body.setCcdMotionThreshold(0.0f);
        body.setCcdSweptSphereRadius(0.0f);
    }
}

void PhysicsSystem::Impl::CleanPairs(btCollisionObject* o) {
    // Bullet asks the pair filter only when a pair is made: take the object out and put it back, so that its
    // pairs are made again (in the next step's pair search, with the current layers and kinds) and its cached
    // contacts dropped.
    if (!o || !o->getBroadphaseHandle()) return;
    if (o->getUserIndex() == detail::kBodyObject) {
        BodyNode& b = *static_cast<BodyNode*>(o->getUserPointer());
        if (!b.inWorld) return;
        RemoveBodyFromWorld(b);
        AddBodyToWorld(b);
        return;
    }
    const int state = o->getActivationState();
    const ProxyFilter proxy = ProxyFilterOf(*static_cast<ColliderNode*>(o->getUserPointer()));
    world->removeCollisionObject(o);
    world->addCollisionObject(o, proxy.group, proxy.mask);
    o->forceActivationState(state);
}

// ---------------------------------------------------------------------------------------------------------
// Impl: poses

void PhysicsSystem::Impl::Sync() {
    // Queries sync before they look: most find that nothing has moved since the last one.
    if (!syncPending && Transform::trackedChanges() == syncedChanges) return;
    syncPending = false;
    syncedChanges = Transform::trackedChanges();
    for (auto& owned : colliders) {
        ColliderNode& n = *owned;
        GameObject* go = n.collider->gameObject();
        if (go->layer() != n.layer) {
            n.layer = go->layer();
            CleanPairs(ObjectOf(n));
        }
        if (go->tag() != n.tag) {
            UnindexTag(n);
            IndexTag(n);
        }
        const Transform& t = n.collider->transform();
        const uint64_t v = t.worldVersion();
        if (v == n.version) continue;
        if (glm::any(glm::greaterThan(glm::abs(t.lossyScale() - n.builtScale), glm::vec3(1e-5f)))) {
            // Resized by its transform: a new shape.
            Detach(n);
            BuildShape(n);
            Attach(n);
            if (n.body && n.body->compoundDirty) RebuildCompound(*n.body);
            continue;
        }
        if (n.object) {
            // Bullet does not test a static collider against sleeping bodies: wake those it may have left or
            // may now reach.
            if (!n.body) WakeBodiesNear(*n.object);
            glm::vec3 pos;
            glm::quat rot;
            ColliderWorldPose(n, pos, rot);
            n.object->setWorldTransform(btTransform(ToBt(rot), ToBt(pos)));
            n.object->setInterpolationWorldTransform(n.object->getWorldTransform());
            UpdateAabb(*n.object);
            if (!n.body) WakeBodiesNear(*n.object);
            n.version = v;
        } else if (n.body && n.childIndex >= 0) {
            // A compound child on another object than its body: did it move relative to the body?
            if (n.collider->gameObject() != n.body->rb->gameObject()) {
                const Transform& bt = n.body->rb->transform();
                glm::vec3 pos;
                glm::quat rot;
                ColliderWorldPose(n, pos, rot);
                const glm::quat inv = glm::inverse(bt.rotation());
                const glm::vec3 offset = inv * (pos - bt.position());
                const glm::quat offRot = glm::normalize(inv * rot);
                const bool moved = glm::length(offset - n.offsetPosition) > 1e-5f ||
                                   std::abs(std::abs(glm::dot(offRot, n.offsetRotation)) - 1.0f) > 1e-6f;
                if (moved) n.body->compoundDirty = true;
            }
            n.version = v;
        } else {
            n.version = v;
        }
    }
    for (auto& owned : bodies) {
        BodyNode& b = *owned;
        if (b.compoundDirty) RebuildCompound(b);
        const Transform& t = b.rb->transform();
        const bool kinematic = b.rb->isKinematic();
        if (t.worldVersion() != b.version) {
            const btTransform pose = BodyWorldTransform(b);
            b.body->setWorldTransform(pose);
            if (!kinematic) {
                // A teleport: the body keeps its velocity.
                b.body->setInterpolationWorldTransform(pose);
                b.body->activate(true);
            }
            world->updateSingleAabb(b.body.get());
            b.version = t.worldVersion();
        }
        if (b.hasMovePosition || b.hasMoveRotation) {
            btTransform pose = b.body->getWorldTransform();
            const glm::quat rot = b.hasMoveRotation ? b.moveRotation : ToGlm(pose.getRotation());
            const glm::vec3 objPos = b.hasMovePosition ? b.movePosition : ToGlm(pose.getOrigin()) - ToGlm(pose.getRotation()) * b.com;
            pose = btTransform(ToBt(rot), ToBt(objPos + rot * b.com));
            b.body->setWorldTransform(pose);
            if (!kinematic) {
                b.body->setInterpolationWorldTransform(pose);
                b.body->activate(true);
            }
            world->updateSingleAabb(b.body.get());
        }
    }
}

bool PhysicsSystem::Impl::HasSlack(const ColliderNode& n) { return n.object && n.body && n.trigger; }

void PhysicsSystem::Impl::TightAabb(const btCollisionObject& o, btVector3& lo, btVector3& hi) {
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= threshold;
    hi += threshold;
}

void PhysicsSystem::Impl::UpdateAabb(btCollisionObject& o) {
    // A trigger that follows a body moves with it every frame, and each time its box leaves the one the
    // broadphase holds, Bullet moves its leaf in the tree: in a crowd that is every runner's volume every
    // frame. A box with slack around the shape is left seldom. The pairs it makes early and keeps late are
    // candidates only: the narrowphase decides when the shapes touch. (Solid bodies keep exact boxes: with
    // slack, Bullet would run the narrowphase for many more pairs of runners than it saves in the broadphase.)
    const auto* n = o.getUserIndex() == detail::kStandaloneObject ? static_cast<const ColliderNode*>(o.getUserPointer())
                                                                  : nullptr;
    btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    if (!n || !proxy || !HasSlack(*n)) {
        world->updateSingleAabb(&o);
        return;
    }
    btVector3 lo, hi;
    TightAabb(o, lo, hi);
    if (Contains(*proxy, lo, hi)) {
        // Set all the same: a proxy left alone for two steps goes to the broadphase's tree of resting ones, and
        // comes back with a full test when it moves again.
        lo = proxy->m_aabbMin;
        hi = proxy->m_aabbMax;
    } else {
        const btVector3 slack(kProxySlack, kProxySlack, kProxySlack);
        lo -= slack;
        hi += slack;
    }
    broadphase->setAabb(proxy, lo, hi, dispatcher.get());
}

void PhysicsSystem::Impl::WakeBodiesNear(btCollisionObject& o) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (obj->getUserIndex() == detail::kBodyObject && obj->getActivationState() == ISLAND_SLEEPING)
                obj->activate(true);
            return true;
        }
    } waker;
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    world->getBroadphase()->aabbTest(lo, hi, waker);
}

void PhysicsSystem::Impl::WriteBack() {
    for (auto& owned : bodies) {
        BodyNode& b = *owned;
        if (!b.inWorld) continue;
        const bool moved = b.hasMovePosition || b.hasMoveRotation;
        b.hasMovePosition = b.hasMoveRotation = false;
        if (b.rb->isKinematic() ? !moved : !b.body->isActive()) continue;
        const btTransform& wt = b.body->getWorldTransform();
        const glm::quat rot = glm::normalize(ToGlm(wt.getRotation()));
        const glm::vec3 pos = ToGlm(wt.getOrigin()) - rot * b.com;
        Transform& t = b.rb->transform();
        t.SetPositionAndRotation(pos, rot);
        b.version = t.worldVersion();
        // (A child on the body's own object has the body's transform: no need to reach for its collider.)
        for (ColliderNode* c : b.children)
            c->version = c->onBodyObject ? b.version : c->collider->transform().worldVersion();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Impl: contacts

bool PhysicsSystem::Impl::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return (layerCollides[static_cast<size_t>(a)] >> b) & 1u;
}

PhysicsSystem::Impl::ProxyFilter PhysicsSystem::Impl::ProxyFilterOf(const ColliderNode& n) const {
    if (n.layer < 0 || n.layer >= 32) return {};
    return {static_cast<int>(1u << n.layer), static_cast<int>(layerCollides[static_cast<size_t>(n.layer)])};
}

PhysicsSystem::Impl::ProxyFilter PhysicsSystem::Impl::ProxyFilterOf(const BodyNode& b) const {
    if (b.children.empty()) return {};
    ProxyFilter all{0, 0};
    for (const ColliderNode* n : b.children) {
        const ProxyFilter one = ProxyFilterOf(*n);
        all.group |= one.group;
        all.mask |= one.mask;
    }
    return all;
}

bool PhysicsSystem::Impl::ObjectsMayPair(const btCollisionObject* a, const btCollisionObject* b) const {
    struct Info {
        const BodyNode* body = nullptr;
        bool trigger = false;
        bool dynamic = false;
    };
    auto describe = [](const btCollisionObject* o) {
        Info i;
        if (o->getUserIndex() == detail::kStandaloneObject) {
            const auto* n = static_cast<const ColliderNode*>(o->getUserPointer());
            i.body = n->body;
            i.trigger = n->trigger;
        } else if (o->getUserIndex() == detail::kBodyObject) {
            i.body = static_cast<const BodyNode*>(o->getUserPointer());
            i.dynamic = i.body->dynamic;
        }
        return i;
    };
    if (a->getUserIndex() == detail::kQueryObject || b->getUserIndex() == detail::kQueryObject) return true;
    const Info ia = describe(a);
    const Info ib = describe(b);
    if (ia.body && ia.body == ib.body) return false;
    if (!ia.body && !ib.body) return false;
    // (The layers were matched on the proxies already: exactly for single colliders, and compound children
    // are matched one by one as Bullet pairs them.)
    return ia.trigger || ib.trigger || ia.dynamic || ib.dynamic;
}

ColliderNode* PhysicsSystem::Impl::Resolve(const btCollisionObject* o, int childIndex) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == detail::kStandaloneObject) return static_cast<ColliderNode*>(o->getUserPointer());
    if (o->getUserIndex() == detail::kBodyObject) {
        const auto* b = static_cast<const BodyNode*>(o->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size()))
            return b->children[static_cast<size_t>(childIndex)];
        if (b->children.size() == 1) return b->children[0];
    }
    return nullptr;
}

bool PhysicsSystem::Impl::ObjectAwake(const ColliderNode& n) const {
    if (n.object) return n.body != nullptr;  // followers are tested every step; static colliders never move
    return n.body && n.body->body && n.body->body->isActive();
}

void PhysicsSystem::Impl::GatherContacts(std::vector<ContactEvent>& events) {
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // The points of one manifold mostly belong to one pair: look it up once for them.
        const ColliderNode* last0 = nullptr;
        const ColliderNode* last1 = nullptr;
        auto it = pairs.end();
        bool swap = false;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            ColliderNode* c0 = Resolve(o0, p.m_index0);
            ColliderNode* c1 = Resolve(o1, p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->trigger || c1->trigger;
            if (trigger ? p.getDistance() > kTriggerTouchDistance : p.getDistance() > m->getContactBreakingThreshold())
                continue;
            if (c0 != last0 || c1 != last1) {
                last0 = c0;
                last1 = c1;
                const uint64_t k0 = c0->key;
                const uint64_t k1 = c1->key;
                swap = k0 > k1;
                ColliderNode* a = swap ? c1 : c0;
                ColliderNode* b = swap ? c0 : c1;
                const PairKey key = swap ? PairKey{k1, k0} : PairKey{k0, k1};
                it = pairs.find(key);
                if (it == pairs.end()) {
                    PairState state;
                    state.a = a->ref;
                    state.b = b->ref;
                    state.trigger = trigger;
                    state.seenStep = steps;
                    state.enterStep = steps;
                    state.enterEvent = events.size();
                    it = pairs.emplace(key, state).first;
                    ContactEvent& e = events.emplace_back();
                    e.kind = ContactEvent::Enter;
                    e.trigger = trigger;
                    e.key = key;
                    e.a = a->ref;
                    e.b = b->ref;
                    e.rbA = a->body ? a->body->rb : nullptr;
                    e.rbB = b->body ? b->body->rb : nullptr;
                    e.velocityA = a->body ? a->body->preVelocity : glm::vec3(0.0f);
                    e.velocityB = b->body ? b->body->preVelocity : glm::vec3(0.0f);
                } else if (it->second.seenStep != steps) {
                    it->second.seenStep = steps;
                    // A trigger pair stays every step; the event is made only for a side that listens.
                    if (it->second.trigger && (Handled(*a, kTriggerStayHook) || Handled(*b, kTriggerStayHook))) {
                        ContactEvent& e = events.emplace_back();
                        e.kind = ContactEvent::Stay;
                        e.trigger = true;
                        e.key = key;
                        e.a = it->second.a;
                        e.b = it->second.b;
                        e.rbA = a->body ? a->body->rb : nullptr;
                        e.rbB = b->body ? b->body->rb : nullptr;
                    }
                }
            }
            const PairState& state = it->second;
            if (state.enterStep == steps && !state.trigger) {
                // Normal on B points from o1 to o0; the pair's A side wants it pointing from B to A.
                const glm::vec3 normal = ToGlm(p.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
                ContactPoint cp;
                cp.point = (ToGlm(p.getPositionWorldOnA()) + ToGlm(p.getPositionWorldOnB())) * 0.5f;
                cp.normal = normal;
                cp.separation = p.getDistance();
                events[state.enterEvent].contactsForA.push_back(cp);
            }
        }
    }
    const size_t firstExit = events.size();
    for (auto it = pairs.begin(); it != pairs.end();) {
        PairState& s = it->second;
        if (s.seenStep == steps) {
            ++it;
            continue;
        }
        Collider* a = s.a.Get();
        Collider* b = s.b.Get();
        if (!a || !b || !a->node_ || !b->node_) {
            it = pairs.erase(it);
            continue;
        }
        if (!ObjectAwake(*a->node_) && !ObjectAwake(*b->node_)) {
            // Both at rest: Bullet keeps their contact as it was; so does the pair.
            s.seenStep = steps;
            ++it;
            continue;
        }
        ContactEvent e;
        e.kind = ContactEvent::Exit;
        e.trigger = s.trigger;
        e.key = it->first;
        e.a = s.a;
        e.b = s.b;
        e.rbA = a->attachedRigidbody();
        e.rbB = b->attachedRigidbody();
        events.push_back(std::move(e));
        it = pairs.erase(it);
    }
    SortExits(events, firstExit);
}

void PhysicsSystem::Impl::SortExits(std::vector<ContactEvent>& events, size_t first) {
    std::sort(events.begin() + static_cast<std::ptrdiff_t>(first), events.end(),
              [](const ContactEvent& x, const ContactEvent& y) { return x.key < y.key; });
}

void PhysicsSystem::Impl::EndPairsOf(const Collider& c, std::vector<ContactEvent>& events) {
    const uint64_t k = detail::HandleKey(&c);
    const size_t firstExit = events.size();
    for (auto it = pairs.begin(); it != pairs.end();) {
        if (it->first.first != k && it->first.second != k) {
            ++it;
            continue;
        }
        ContactEvent e;
        e.kind = ContactEvent::Exit;
        e.trigger = it->second.trigger;
        e.key = it->first;
        e.a = it->second.a;
        e.b = it->second.b;
        if (Collider* a = e.a.Get()) e.rbA = a->attachedRigidbody();
        if (Collider* b = e.b.Get()) e.rbB = b->attachedRigidbody();
        events.push_back(std::move(e));
        it = pairs.erase(it);
    }
    SortExits(events, firstExit);
}

void PhysicsSystem::Impl::Deliver(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& e : events) {
        auto live = [&] {
            if (!e.a || !e.b) return false;
            return e.kind == ContactEvent::Exit || pairs.contains(e.key);
        };
        if (!live()) continue;
        DeliverSide(*e.a.Get(), e.rbA.Get(), *e.b.Get(), e.rbB.Get(), e, true);
        if (!live()) continue;
        DeliverSide(*e.b.Get(), e.rbB.Get(), *e.a.Get(), e.rbA.Get(), e, false);
    }
}

namespace {

uint8_t HookOf(const ContactEvent& e) {
    if (e.trigger) {
        switch (e.kind) {
            case ContactEvent::Enter: return kTriggerEnterHook;
            case ContactEvent::Stay: return kTriggerStayHook;
            case ContactEvent::Exit: return kTriggerExitHook;
        }
    }
    return e.kind == ContactEvent::Enter ? kCollisionEnterHook : e.kind == ContactEvent::Exit ? kCollisionExitHook : 0;
}

bool ObjectHandles(const GameObject& o, uint8_t hooks) { return (o.componentHooks() & hooks) != 0; }

// The components of one object that handle a hook, taken before the first is called (a callback may add
// or destroy components). Objects have a few components: the list lives on the stack unless it is long.
class Receivers {
public:
    Receivers(const GameObject& o, uint8_t hook) {
        for (const auto& c : o.components())
            if (c->Handles(hook)) Add(c.get());
    }
    size_t size() const { return count_; }
    Component* operator[](size_t i) const { return i < kInline ? inline_[i].Get() : more_[i - kInline].Get(); }

private:
    static constexpr size_t kInline = 8;
    void Add(Component* c) {
        if (count_ < kInline)
            inline_[count_] = c;
        else
            more_.emplace_back(c);
        ++count_;
    }
    std::array<ObjRef<Component>, kInline> inline_{};
    std::vector<ObjRef<Component>> more_;
    size_t count_ = 0;
};

}  // namespace

bool PhysicsSystem::Impl::HearsTriggers(const btCollisionObject* o) const {
    constexpr uint8_t kTriggerHooks = kTriggerEnterHook | kTriggerStayHook | kTriggerExitHook;
    if (o->getUserIndex() == detail::kStandaloneObject)
        return Handled(*static_cast<const ColliderNode*>(o->getUserPointer()), kTriggerHooks);
    if (o->getUserIndex() != detail::kBodyObject) return true;
    const auto& body = *static_cast<const BodyNode*>(o->getUserPointer());
    if (ObjectHandles(*body.rb->gameObject(), kTriggerHooks)) return true;
    return std::any_of(body.children.begin(), body.children.end(),
                       [](const ColliderNode* n) { return Handled(*n, kTriggerHooks); });
}

bool PhysicsSystem::Impl::Handled(const ColliderNode& n, uint8_t hooks) {
    // Asked for every trigger pair of every step: the answer is kept until some object's hooks change.
    if (n.hooksSeen != GameObject::hookChanges()) {
        const GameObject* own = n.collider->gameObject();
        const GameObject* bodyObject = n.body ? n.body->rb->gameObject() : nullptr;
        n.hooks = own->componentHooks();
        if (bodyObject && bodyObject != own) n.hooks |= bodyObject->componentHooks();
        n.hooksSeen = GameObject::hookChanges();
    }
    return (n.hooks & hooks) != 0;
}

void PhysicsSystem::Impl::DeliverSide(Collider& self, Rigidbody* selfRb, Collider& other, Rigidbody* otherRb,
                                      const ContactEvent& e, bool sideA) {
    const uint8_t hook = HookOf(e);
    const ObjRef<Collider> selfRef(&self);
    const ObjRef<Collider> otherRef(&other);
    const ObjRef<GameObject> targets[2] = {
        self.gameObject(), selfRb && selfRb->gameObject() != self.gameObject() ? selfRb->gameObject() : nullptr};
    // What a collision callback receives, made once for the first receiver.
    std::optional<Collision> collision;
    for (const auto& target : targets) {
        GameObject* o = target.Get();
        if (!o || o->destroyRequested()) continue;
        const Receivers receivers(*o, hook);
        for (size_t i = 0; i < receivers.size(); ++i) {
            if (!selfRef || !otherRef) return;
            Component* c = receivers[i];
            if (!c || c->gameObject()->destroyRequested()) continue;
            if (!e.trigger && !collision) {
                collision.emplace();
                collision->collider = &other;
                collision->gameObject = other.gameObject();
                collision->transform = &other.transform();
                collision->rigidbody = otherRb;
                collision->relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
                collision->contacts.reserve(e.contactsForA.size());
                for (ContactPoint cp : e.contactsForA) {
                    if (!sideA) cp.normal = -cp.normal;
                    cp.thisCollider = &self;
                    cp.otherCollider = &other;
                    collision->contacts.push_back(cp);
                }
            }
            switch (hook) {
                case kTriggerEnterHook: c->OnTriggerEnter(other); break;
                case kTriggerStayHook: c->OnTriggerStay(other); break;
                case kTriggerExitHook: c->OnTriggerExit(other); break;
                case kCollisionEnterHook: c->OnCollisionEnter(*collision); break;
                case kCollisionExitHook: c->OnCollisionExit(*collision); break;
                default: break;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// PhysicsSystem

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>(*this)) {
    // Colliders and bodies already live in the current world join now.
    if (World* w = World::TryCurrent()) {
        for (Rigidbody* rb : w->FindObjectsOfType<Rigidbody>())
            if (rb->isActiveAndEnabled()) Add(*rb);
        for (Collider* c : w->FindObjectsOfType<Collider>())
            if (c->isActiveAndEnabled()) Add(*c);
    }
}

PhysicsSystem::~PhysicsSystem() { impl_.reset(); }

void PhysicsSystem::FixedStep(float fixedDeltaTime) { Step(fixedDeltaTime); }

void PhysicsSystem::Step(float dt) {
    Impl& m = *impl_;
    m.Sync();
    for (auto& b : m.bodies) {
        b->preVelocity = b->inWorld ? ToGlm(b->body->getLinearVelocity()) : glm::vec3(0.0f);
        if (b->inWorld && (b->pendingForce != glm::vec3(0.0f) || b->pendingTorque != glm::vec3(0.0f))) {
            b->body->applyCentralForce(ToBt(b->pendingForce));
            b->body->applyTorque(ToBt(b->pendingTorque));
            b->pendingForce = b->pendingTorque = glm::vec3(0.0f);
        }
    }
    if (dt > 0.0f) m.world->stepSimulation(dt, 0, dt);
    ++m.steps;
    m.WriteBack();
    // The step's events in the kept storage; a step run from inside a callback gets storage of its own.
    std::vector<ContactEvent> events = std::move(m.stepEvents);
    events.clear();
    m.GatherContacts(events);
    m.Deliver(events);
    m.stepEvents = std::move(events);
}

glm::vec3 PhysicsSystem::gravity() const { return impl_->gravity; }

void PhysicsSystem::SetGravity(const glm::vec3& g) {
    impl_->gravity = g;
    impl_->world->setGravity(ToBt(g));
    for (auto& b : impl_->bodies) {
        impl_->ApplyBodySettings(*b);
        if (b->inWorld && !b->rb->isKinematic()) b->body->activate(true);
    }
}

void PhysicsSystem::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        Log::Error("IgnoreLayerCollision: layer numbers must be in 0..31");
        return;
    }
    auto set = [&](int a, int b) {
        uint32_t& row = impl_->layerCollides[static_cast<size_t>(a)];
        row = ignore ? (row & ~(1u << b)) : (row | (1u << b));
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Existing pairs are re-filtered from the next step.
    for (auto& c : impl_->colliders) impl_->CleanPairs(impl_->ObjectOf(*c));
}

bool PhysicsSystem::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !impl_->LayersCollide(layer1, layer2);
}

void PhysicsSystem::SyncTransforms() { impl_->Sync(); }

int PhysicsSystem::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }
int PhysicsSystem::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
uint64_t PhysicsSystem::stepCount() const { return impl_->steps; }
int PhysicsSystem::pairCount() const { return static_cast<int>(impl_->pairs.size()); }

void PhysicsSystem::Add(Collider& c) {
    if (c.node_) return;
    auto node = std::make_unique<ColliderNode>();
    node->owner = impl_.get();
    node->collider = &c;
    node->ref = &c;
    node->key = detail::HandleKey(&c);
    c.node_ = node.get();
    c.system_ = this;
    c.transform().Track();
    impl_->syncPending = true;
    ColliderNode& n = *node;
    impl_->colliders.push_back(std::move(node));
    impl_->IndexTag(n);
    impl_->Attach(n);
    if (n.body && n.body->compoundDirty) impl_->RebuildCompound(*n.body);
}

void PhysicsSystem::Remove(Collider& c) {
    ColliderNode* n = c.node_;
    if (!n) return;
    std::vector<ContactEvent> exits;
    impl_->EndPairsOf(c, exits);
    impl_->Detach(*n);
    impl_->UnindexTag(*n);
    c.transform().Untrack();
    impl_->syncPending = true;
    c.node_ = nullptr;
    c.system_ = nullptr;
    std::erase_if(impl_->colliders, [&](const auto& p) { return p.get() == n; });
    impl_->Deliver(exits);
}

void PhysicsSystem::Rebuild(Collider& c) {
    ColliderNode* n = c.node_;
    if (!n) return;
    impl_->Detach(*n);
    impl_->BuildShape(*n);
    impl_->Attach(*n);
    if (n->body && n->body->compoundDirty) impl_->RebuildCompound(*n->body);
}

void PhysicsSystem::Add(Rigidbody& rb) {
    if (rb.node_) return;
    auto node = std::make_unique<BodyNode>();
    node->owner = impl_.get();
    node->rb = &rb;
    node->ref = &rb;
    rb.node_ = node.get();
    rb.system_ = this;
    rb.transform().Track();
    impl_->syncPending = true;
    BodyNode& b = *node;
    impl_->bodies.push_back(std::move(node));
    // Colliders already in the world that now belong to this body move over.
    for (Collider* c : rb.gameObject()->GetComponentsInChildren<Collider>(true)) {
        if (!c->node_ || c->system_ != this) continue;
        if (impl_->FindBody(*c) != &b || c->node_->body == &b) continue;
        BodyNode* previous = c->node_->body;
        impl_->Detach(*c->node_);
        impl_->Attach(*c->node_);
        if (previous && previous->compoundDirty) impl_->RebuildCompound(*previous);
    }
    impl_->RebuildCompound(b);
}

void PhysicsSystem::Remove(Rigidbody& rb) {
    BodyNode* b = rb.node_;
    if (!b) return;
    if (b->inWorld) {
        rb.velocity_ = ToGlm(b->body->getLinearVelocity());
        rb.angularVelocity_ = ToGlm(b->body->getAngularVelocity());
    }
    impl_->RemoveBodyFromWorld(*b);
    std::vector<ColliderNode*> members = b->children;
    members.insert(members.end(), b->followers.begin(), b->followers.end());
    for (ColliderNode* n : b->children) {
        n->body = nullptr;
        n->childIndex = -1;
    }
    b->children.clear();
    for (ColliderNode* n : b->followers) {
        impl_->world->removeCollisionObject(n->object.get());
        n->object.reset();
        n->body = nullptr;
    }
    b->followers.clear();
    rb.transform().Untrack();
    impl_->syncPending = true;
    rb.node_ = nullptr;
    rb.system_ = nullptr;
    std::unique_ptr<BodyNode> owned;
    for (auto& p : impl_->bodies)
        if (p.get() == b) owned = std::move(p);
    std::erase_if(impl_->bodies, [](const auto& p) { return !p; });
    // The colliders stay in the world: static now, or with a rigidbody further up.
    for (ColliderNode* n : members) {
        impl_->Attach(*n);
        if (n->body && n->body->compoundDirty) impl_->RebuildCompound(*n->body);
    }
}

void PhysicsSystem::ApplySettings(Rigidbody& rb) {
    if (BodyNode* b = rb.node_) {
        impl_->ApplyBodySettings(*b);
        if (b->inWorld && !rb.isKinematic()) b->body->activate(true);
    }
}

}  // namespace Platform
