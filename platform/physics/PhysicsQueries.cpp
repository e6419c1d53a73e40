// Ray, sphere and overlap queries of the physics world.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/loop/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsInternal.h"
#include "platform/scene/GameObject.h"

namespace Platform {

using detail::ColliderNode;
using detail::ToBt;
using detail::ToGlm;

namespace {

// "Unlimited" casts stop here; float Bullet loses precision on longer rays.
constexpr float kMaxCastLength = 5000.0f;

// Finds the collider behind a sweep result. For a child of a compound shape Bullet sets the shape
// part to -1 and puts the child index in the triangle field; in other cases that field may be a
// real triangle number, so child stays -1.
ColliderNode* ResolveShape(const PhysicsSystem::Impl& impl, const btCollisionObject* o,
                           const btCollisionWorld::LocalShapeInfo* info) {
    int child = -1;
    if (o->getUserIndex() == detail::kBodyObject && info && info->m_shapePart == -1) child = info->m_triangleIndex;
    return impl.Resolve(o, child);
}

// Runs on broadphase candidates, before the costly shape tests. A standalone object stands for one
// collider and can be judged here; a body may hold children on different layers, so it passes
// whole and the callbacks filter each child once it is resolved.
bool PrefilterObject(const btBroadphaseProxy* proxy, const PhysicsSystem::Impl::Filter& f, const glm::vec3* origin) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == detail::kStandaloneObject) {
        const auto* n = static_cast<const ColliderNode*>(o->getUserPointer());
        if (!PhysicsSystem::Impl::Accepts(n, f)) return false;
        return !origin || !n->collider->ContainsPoint(*origin);
    }
    return o->getUserIndex() == detail::kBodyObject;  // decided per child
}

// Keeps the nearest accepted hit of a sweep. Returning the unchanged m_closestHitFraction for a
// refused collider leaves the sweep's reach as it was, so an excluded collider in front cannot
// hide one behind it.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const PhysicsSystem::Impl& impl, PhysicsSystem::Impl::Filter f,
                  const std::vector<ColliderNode*>& excluded)
        : impl(impl), filter(f), excluded(excluded) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return PrefilterObject(proxy, filter, nullptr); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderNode* n = ResolveShape(impl, r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!n || !PhysicsSystem::Impl::Accepts(n, filter)) return m_closestHitFraction;
        if (std::find(excluded.begin(), excluded.end(), n) != excluded.end()) return m_closestHitFraction;
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        node = n;
        // Bullet may give the normal in the hit object's frame; the object's basis then rotates it
        // into world space.
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Only a concave mesh has triangles to report. For a compound child the same field holds
        // the child index, which must not leak out as a triangle number.
        triangle = n->concave && r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return r.m_hitFraction;
    }

    const PhysicsSystem::Impl& impl;
    PhysicsSystem::Impl::Filter filter;
    const std::vector<ColliderNode*>& excluded;
    ColliderNode* node = nullptr;
    btVector3 normal{0, 0, 0};
    int triangle = -1;
};

// Gathers the colliders touching a query object. Bullet calls addSingleResult for each contact
// point, so one collider can arrive several times and is added only the first time.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const PhysicsSystem::Impl& impl, PhysicsSystem::Impl::Filter f, const btCollisionObject* query)
        : impl(impl), filter(f), query(query) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return PrefilterObject(proxy, filter, nullptr); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are close but still apart; a positive distance is such a
        // gap, while exactly 0 counts as touching.
        if (cp.getDistance() > 0.0f) return 0;
        // The query object can be on either side of the pair, so the collider and its child index
        // are taken from the other side.
        const bool firstIsQuery = w0->getCollisionObject() == query;
        ColliderNode* n = firstIsQuery ? impl.Resolve(w1->getCollisionObject(), index1)
                                       : impl.Resolve(w0->getCollisionObject(), index0);
        if (n && PhysicsSystem::Impl::Accepts(n, filter) && std::find(found.begin(), found.end(), n) == found.end())
            found.push_back(n);
        return 0;
    }

    const PhysicsSystem::Impl& impl;
    PhysicsSystem::Impl::Filter filter;
    const btCollisionObject* query;
    std::vector<ColliderNode*> found;
};

// Turns a cast's arguments into a unit direction and a finite length, so hit distances are world
// units whatever the length of `direction`. For example (0, 0, 2) with an infinite distance gives
// (0, 0, 1) and 5000. The negated comparisons also refuse NaN; on false the outputs are not set
// and must not be read.
bool PrepareCast(const glm::vec3& direction, float maxDistance, glm::vec3& unit, float& length) {
    const float len = glm::length(direction);
    if (!(len > 1e-12f) || !(maxDistance > 0.0f)) return false;
    unit = direction / len;
    length = std::min(maxDistance, kMaxCastLength);
    return true;
}


// ---- exact rays ----
// Boxes, spheres and capsules are tested analytically (Bullet's iterative convex cast is ten times slower and
// less exact); meshes and hulls go to Bullet. A collider containing the origin is never reported.

struct RayHit {
    // One hit before it becomes a RaycastHit: the distance runs along the unit direction, and
    // triangle is -1 for anything but a concave mesh.
    ColliderNode* node;
    float distance;
    glm::vec3 normal;
    int triangle;
};

// Solves t² + 2bt + cc = 0 for a unit direction d and takes the smaller root, the entry point.
// From (0, 0, -5) along +z at a unit sphere in the origin: b = -5, cc = 24, disc = 1, so t = 4 and
// the normal is (0, 0, -1).
bool RaySphere(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r, float& t, glm::vec3& n) {
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, d);
    const float cc = glm::dot(m, m) - r * r;
    if (cc <= 0.0f) return false;  // starts inside
    // The origin is outside by now, so a ray heading away from the centre cannot hit.
    if (b > 0.0f) return false;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    n = (o + d * t - c) / r;
    return true;
}

// Slab test in the box's own frame: tmin is the latest entry into the three slabs, tmax the
// earliest exit, and the ray hits if it enters before it leaves. With half extents 1, a ray from
// local (0, 0, -5) along +z is inside the x and y slabs throughout and crosses z from 4 to 6, so t
// = 4 with normal (0, 0, -1).
bool RayBox(const glm::vec3& o, const glm::vec3& d, const btTransform& pose, const glm::vec3& half, float& t,
            glm::vec3& n) {
    const btMatrix3x3& basis = pose.getBasis();
    // The transposed basis is the inverse rotation. It keeps lengths, so t found in the local
    // frame is also the world distance.
    const glm::vec3 lo = ToGlm(basis.transpose() * (ToBt(o) - pose.getOrigin()));
    const glm::vec3 ld = ToGlm(basis.transpose() * ToBt(d));
    float tmin = -1e30f, tmax = 1e30f;
    int axis = -1;
    float sign = 1.0f;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(lo[i]) > half[i]) inside = false;
        // A ray parallel to this slab would divide by zero. It misses if it starts outside the
        // slab; otherwise the slab sets no limit.
        if (std::abs(ld[i]) < 1e-12f) {
            if (std::abs(lo[i]) > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - lo[i]) / ld[i];
        float t2 = (half[i] - lo[i]) / ld[i];
        // Moving along the positive axis the ray enters by the -half face, whose normal is
        // negative; when the two crossings swap it enters by the +half face.
        float s = -1.0f;
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1.0f;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // An origin inside or on the surface is no hit, and a negative tmin means the ray entered
    // behind its origin. The axis stays -1 if no slab gave an entry, and must not index ln.
    if (inside || axis < 0 || tmin < 0.0f) return false;
    t = tmin;
    glm::vec3 ln(0.0f);
    ln[axis] = sign;
    n = ToGlm(basis * ToBt(ln));
    return true;
}

// Tests a capsule with core segment a to b, first against the endless cylinder around the segment,
// then against a sphere at each end. d must be of unit length.
bool RayCapsule(const glm::vec3& o, const glm::vec3& d, const glm::vec3& a, const glm::vec3& b, float r, float& t,
                glm::vec3& n) {
    const glm::vec3 ba = b - a;
    const glm::vec3 oa = o - a;
    const float baba = glm::dot(ba, ba);
    // Inside: the origin is within r of the segment.
    const float k = baba > 0.0f ? std::clamp(glm::dot(oa, ba) / baba, 0.0f, 1.0f) : 0.0f;
    // k is the place of the segment's nearest point to the origin, clamped to the ends. This
    // covers the whole capsule, caps included, so the steps below can rely on an origin outside
    // it.
    if (glm::length(oa - ba * k) <= r) return false;
    // With no segment left the capsule is a sphere, and the cylinder terms would all vanish.
    if (baba <= 1e-12f) return RaySphere(o, d, a, r, t, n);
    const float bard = glm::dot(ba, d);
    const float baoa = glm::dot(ba, oa);
    const float rdoa = glm::dot(d, oa);
    const float oaoa = glm::dot(oa, oa);
    // Coefficients of qa t² + 2 qb t + qc = 0, scaled by baba to avoid a division. For a = (0, -1,
    // 0), b = (0, 1, 0), r = 0.5 and a ray from (-3, 0, 0) along +x: qa = 4, qb = -12, qc = 35, so
    // h = 4 and tc = (12 - 2) / 4 = 2.5, the surface at x = -0.5.
    const float qa = baba - bard * bard;
    const float qb = baba * rdoa - baoa * bard;
    const float qc = baba * oaoa - baoa * baoa - r * r * baba;
    // qa nears zero as the ray lines up with the axis; the division would blow up, and such a ray
    // can only enter through a cap.
    if (qa > 1e-9f * baba) {
        const float h = qb * qb - qa * qc;
        // The endless cylinder also encloses both caps, so missing it means missing the capsule.
        if (h < 0.0f) return false;
        const float tc = (-qb - std::sqrt(h)) / qa;
        const float y = baoa + tc * bard;
        // y runs from 0 at a to baba at b. An entry between them lies on the capsule's side;
        // beyond them the ray may still reach a cap. In the example above y = 2 of 4, halfway
        // along.
        if (y > 0.0f && y < baba) {
            // The line entered the capsule behind the origin. The origin is outside a convex
            // shape, so the ray has already left it.
            if (tc < 0.0f) return false;
            t = tc;
            const glm::vec3 p = o + d * t;
            n = (p - (a + ba * (y / baba))) / r;
            return true;
        }
    }
    // The caps.
    float best = 1e30f;
    glm::vec3 bestN(0.0f);
    // Whole spheres are tested at both ends, and the nearer entry is where the ray meets the
    // capsule.
    for (const glm::vec3& c : {a, b}) {
        float tc;
        glm::vec3 nc;
        if (RaySphere(o, d, c, r, tc, nc) && tc < best) {
            best = tc;
            bestN = nc;
        }
    }
    if (best >= 1e30f) return false;
    t = best;
    n = bestN;
    return true;
}

// One ray cast in progress: BroadphaseRay hands it objects, Object splits them into colliders, and
// Collider tests each and stores hits. `closest` must start at `length`. With `all` false it
// shrinks with each hit and `hits` holds at most one entry; with `all` true it stays put and
// `hits` is unsorted. Both casts fill the fields by position, so their order matters.
struct RayQuery {
    const PhysicsSystem::Impl& impl;
    PhysicsSystem::Impl::Filter filter;
    glm::vec3 origin;
    glm::vec3 dir;
    float length;
    bool all;
    std::vector<RayHit> hits;
    float closest;

    void Collider(ColliderNode* n) {
        if (!n || !n->shape || !PhysicsSystem::Impl::Accepts(n, filter)) return;
        const btTransform pose = impl.ShapeWorldTransform(*n);
        float t = 0.0f;
        glm::vec3 normal(0.0f);
        int triangle = -1;
        bool hit = false;
        switch (n->kind) {
            case ColliderShape::Sphere: hit = RaySphere(origin, dir, ToGlm(pose.getOrigin()), n->radius, t, normal); break;
            case ColliderShape::Box: hit = RayBox(origin, dir, pose, n->half, t, normal); break;
            case ColliderShape::Capsule: {
                // The half segment is laid along the capsule's local axis and rotated into the
                // world; the segment's ends are then the centre minus and plus that vector.
                btVector3 axis(0, 0, 0);
                axis[n->axis] = n->halfSegment;
                const glm::vec3 c = ToGlm(pose.getOrigin());
                const glm::vec3 e = ToGlm(pose.getBasis() * axis);
                hit = RayCapsule(origin, dir, c - e, c + e, n->radius, t, normal);
                break;
            }
            case ColliderShape::Mesh: {
                // A convex mesh has an inside, so one containing the origin is skipped as the
                // analytic tests do; a concave mesh goes straight to the triangle test.
                if (!n->concave && n->collider->ContainsPoint(origin)) return;
                // Bullet, one-sided for triangles.
                struct One : btCollisionWorld::ClosestRayResultCallback {
                    using ClosestRayResultCallback::ClosestRayResultCallback;
                    // The base callback keeps the fraction and the normal but no triangle, so it
                    // is noted here along with each result the base class stores.
                    int triangle = -1;
                    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
                        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
                        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
                    }
                };
                const btVector3 from = ToBt(origin);
                const btVector3 to = ToBt(origin + dir * length);
                One cb(from, to);
                cb.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
                // A compound child has no object of its own, so its body's stands in for it. The
                // child's own shape and pose are passed, which tests this child alone and not the
                // whole compound.
                btCollisionObject* owner = n->object ? n->object.get() : n->body->body.get();
                btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                                btTransform(btQuaternion::getIdentity(), to), owner, n->shape.get(),
                                                pose, cb);
                if (!cb.hasHit()) return;
                hit = true;
                // Bullet answers with a fraction of the ray from `from` to `to`: 0.25 of a 20 unit
                // ray is a distance of 5.
                t = cb.m_closestHitFraction * length;
                normal = ToGlm(cb.m_hitNormalWorld);
                triangle = n->concave ? cb.triangle : -1;
                break;
            }
        }
        // The analytic tests treat the ray as endless, so hits past its length are dropped here.
        if (!hit || t > length || t > closest) return;
        if (!all) {
            closest = t;
            hits.assign(1, {n, t, normal, triangle});
        } else {
            hits.push_back({n, t, normal, triangle});
        }
    }

    // A body's children are tested one by one, each with its own filter check and pose, so each
    // can give its own hit.
    void Object(const btCollisionObject* o) {
        if (o->getUserIndex() == detail::kStandaloneObject) {
            Collider(static_cast<ColliderNode*>(o->getUserPointer()));
        } else if (o->getUserIndex() == detail::kBodyObject) {
            for (ColliderNode* c : static_cast<const detail::BodyNode*>(o->getUserPointer())->children) Collider(c);
        }
    }
};

// Walks the broadphase for objects whose boxes the ray may cross. The constructor fills the fields
// Bullet's box test reads: inverse direction, its signs and the ray's length. `from` and `to` must
// differ, as their difference is normalized; PrepareCast ensures this by refusing lengths that are
// not positive.
struct BroadphaseRay : btBroadphaseRayCallback {
    RayQuery& query;
    BroadphaseRay(RayQuery& q, const btVector3& from, const btVector3& to) : query(q) {
        btVector3 d = to - from;
        d.normalize();
        for (int i = 0; i < 3; ++i) {
            // A large number replaces 1 / 0 on an axis the ray does not move along. For direction
            // (0, 0, -1) only z gets a true inverse, -1, and only its sign is set.
            m_rayDirectionInverse[i] = d[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = d.dot(to - from);
    }
    // Goes on after a hit, because boxes do not arrive in order of distance and a later object may
    // be nearer.
    bool process(const btBroadphaseProxy* proxy) override {
        query.Object(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Leaves the results in q.hits. The broadphase boxes decide which objects are tested at all, so
// transforms have to be synced before this call.
void CastRay(PhysicsSystem::Impl& impl, RayQuery& q) {
    const btVector3 from = ToBt(q.origin);
    const btVector3 to = ToBt(q.origin + q.dir * q.length);
    BroadphaseRay cb(q, from, to);
    impl.world->getBroadphase()->rayTest(from, to, cb);
}

}  // namespace

// Settles UseGlobal against the system's setting once per query, so Accepts only has to look at a
// plain bool.
PhysicsSystem::Impl::Filter PhysicsSystem::Impl::MakeFilter(int mask, QueryTriggerInteraction q) const {
    Filter f;
    f.mask = mask;
    f.triggers = q == QueryTriggerInteraction::Collide ||
                 (q == QueryTriggerInteraction::UseGlobal && system.queriesHitTriggers());
    return f;
}

// Reads the layer from the game object and not from the node's stored copy, so a layer change
// counts at once. The range check must precede the shift, which is undefined for 32 and above; a
// layer out of range is refused even by a full mask. With the mask ~(1 << 2), layer 2 shifts down
// to a 0 bit and is refused.
bool PhysicsSystem::Impl::Accepts(const ColliderNode* n, const Filter& f) {
    if (!n) return false;
    const int layer = n->collider->gameObject()->layer();
    if (layer < 0 || layer >= 32 || !((static_cast<uint32_t>(f.mask) >> layer) & 1u)) return false;
    return !n->trigger || f.triggers;
}

// Normalizes the normal unless it is practically zero, where dividing would give NaN. The hit
// holds plain pointers to the collider, its transform and its rigidbody, the last being null for a
// static collider.
RaycastHit PhysicsSystem::Impl::MakeHit(const ColliderNode& n, const glm::vec3& point, const glm::vec3& normal,
                                        float distance, int triangle) const {
    RaycastHit hit;
    hit.point = point;
    const float len = glm::length(normal);
    hit.normal = len > 1e-12f ? normal / len : normal;
    hit.distance = distance;
    hit.collider = n.collider;
    hit.transform = &n.collider->transform();
    hit.rigidbody = n.body ? n.body->rb : nullptr;
    hit.triangleIndex = triangle;
    return hit;
}

// Tests a shape at a pose through a temporary object that is never added to the world. Its user
// index sets it apart from colliders and bodies. The result names each collider once, in no useful
// order.
std::vector<ColliderNode*> PhysicsSystem::Impl::Overlap(btCollisionShape& shape, const btTransform& pose,
                                                        const Filter& f) {
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    query.setUserIndex(detail::kQueryObject);
    OverlapCallback cb(*this, f, &query);
    world->contactTest(&query, cb);
    return std::move(cb.found);
}

// Finds the nearest hit. `hit` may be null when only yes or no matters, and is written only on
// success.
bool PhysicsSystem::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit, float maxDistance,
                            int layerMask, QueryTriggerInteraction triggers) {
    glm::vec3 unit;
    float length;
    if (!PrepareCast(direction, maxDistance, unit, length)) return false;
    // Picks up transforms moved since the last sync; with auto sync off the query sees the poses
    // of that last sync.
    if (autoSyncTransforms_) impl_->Sync();
    RayQuery q{*impl_, impl_->MakeFilter(layerMask, triggers), origin, unit, length, false, {}, length};
    CastRay(*impl_, q);
    if (q.hits.empty()) return false;
    if (hit) {
        const RayHit& h = q.hits.front();
        *hit = impl_->MakeHit(*h.node, origin + unit * h.distance, h.normal, h.distance, h.triangle);
    }
    return true;
}

// Collects all hits within reach, then sorts them so that the first entry met for a collider is
// its nearest. Colliders sharing one rigidbody are separate nodes and get a hit each.
std::vector<RaycastHit> PhysicsSystem::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                  float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    glm::vec3 unit;
    float length;
    if (!PrepareCast(direction, maxDistance, unit, length)) return out;
    if (autoSyncTransforms_) impl_->Sync();
    RayQuery q{*impl_, impl_->MakeFilter(layerMask, triggers), origin, unit, length, true, {}, length};
    CastRay(*impl_, q);
    // One hit per collider: its nearest.
    std::sort(q.hits.begin(), q.hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    std::vector<ColliderNode*> seen;
    for (const RayHit& h : q.hits) {
        if (std::find(seen.begin(), seen.end(), h.node) != seen.end()) continue;
        seen.push_back(h.node);
        out.push_back(impl_->MakeHit(*h.node, origin + unit * h.distance, h.normal, h.distance, h.triangle));
    }
    return out;
}

// Sweeps a sphere in two passes: an overlap test at the start finds the colliders to leave out,
// then the sweep looks for the nearest of the others.
bool PhysicsSystem::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit* hit,
                               float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    glm::vec3 unit;
    float length;
    if (!PrepareCast(direction, maxDistance, unit, length) || !(radius > 0.0f)) return false;
    if (autoSyncTransforms_) impl_->Sync();
    const auto filter = impl_->MakeFilter(layerMask, triggers);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * length));
    // What the sphere already overlaps where it starts is not reported.
    const std::vector<ColliderNode*> startOverlaps = impl_->Overlap(sphere, from, filter);
    // The callback keeps a reference to startOverlaps, so the list must outlive the sweep.
    SweepCallback cb(*impl_, filter, startOverlaps);
    impl_->world->convexSweepTest(&sphere, from, to, cb);
    if (!cb.node) return false;
    if (hit) {
        const float d = cb.m_closestHitFraction * length;
        // The touching point: from the sphere's centre where it stops, against the surface normal.
        glm::vec3 normal = ToGlm(cb.normal);
        if (glm::length(normal) > 1e-12f) normal = glm::normalize(normal);
        // d is how far the centre travels, not the distance to the surface. A sphere of radius 0.5
        // dropped from 5 above a floor stops at d = 4.5, and going 0.5 back against the upward
        // normal gives a point on the floor.
        const glm::vec3 point = origin + unit * d - normal * radius;
        *hit = impl_->MakeHit(*cb.node, point, normal, d, cb.triangle);
    }
    return true;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (!(radius > 0.0f)) return out;
    if (autoSyncTransforms_) impl_->Sync();
    btSphereShape sphere(radius);
    for (ColliderNode* n : impl_->Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)),
                                          impl_->MakeFilter(layerMask, triggers)))
        out.push_back(n->collider);
    return out;
}

// Compares bounding boxes only, so true means a collider may be in reach and not that its shape
// is. Layers and triggers are not looked at.
bool PhysicsSystem::AnyTaggedNear(std::string_view tag, const glm::vec3& point, float radius) {
    if (autoSyncTransforms_) impl_->Sync();
    const auto list = std::find_if(impl_->tagged.begin(), impl_->tagged.end(),
                                   [&](const Impl::Tagged& t) { return t.tag == tag; });
    if (list == impl_->tagged.end()) return false;
    for (const ColliderNode* n : list->nodes) {
        const btCollisionObject* o = impl_->ObjectOf(*n);
        const btBroadphaseProxy* proxy = o ? o->getBroadphaseHandle() : nullptr;
        // Without a broadphase proxy there is no box to compare, so the collider is passed over.
        if (!proxy) continue;
        btVector3 lo = proxy->m_aabbMin, hi = proxy->m_aabbMax;
        // A box with slack is larger than the collider's bounds and would answer true too early,
        // so the tight one is computed instead.
        if (Impl::HasSlack(*n)) Impl::TightAabb(*o, lo, hi);
        // Clamping gives the box's nearest point, or the point itself when inside. For a box from
        // 0 to 1 on each axis and the point (3, 0.5, 0.5), it is (1, 0.5, 0.5); the squared
        // distance 4 is just within a radius of 2.
        const glm::vec3 nearest = glm::clamp(point, ToGlm(lo), ToGlm(hi));
        const glm::vec3 d = nearest - point;
        if (glm::dot(d, d) <= radius * radius) return true;
    }
    return false;
}

std::vector<Collider*> PhysicsSystem::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                 const glm::quat& rotation, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    // Negative extents are mirrored and flat ones get a minimal thickness, so Bullet receives a
    // box with volume.
    const glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
    if (autoSyncTransforms_) impl_->Sync();
    btBoxShape box(ToBt(half));
    // Keeps the collision margin well below the thinnest side: half extents (1, 1, 0.08) give
    // 0.02, while (1, 1, 1) gives the cap of 0.04.
    box.setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
    for (ColliderNode* n : impl_->Overlap(box, btTransform(ToBt(glm::normalize(rotation)), ToBt(center)),
                                          impl_->MakeFilter(layerMask, triggers)))
        out.push_back(n->collider);
    return out;
}

// ---------------------------------------------------------------------------------------------------------
// Facade

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>();
    return s && s->Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

// `hit` keeps its old contents when this returns false, with or without a current system.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>();
    return s && s->Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>();
    return s ? s->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>();
    return s && s->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>();
    return s ? s->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

// Gathers the full overlap list and asks whether it is empty. Its default mask leaves out "Ignore
// Raycast", unlike that of OverlapSphere, so the two can disagree when called with defaults.
bool Physics::CheckSphere(const glm::vec3& center, float radius, int layerMask, QueryTriggerInteraction triggers) {
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>();
    return s ? s->OverlapBox(center, halfExtents, orientation, layerMask, triggers) : std::vector<Collider*>{};
}

namespace {
// Settings asked for while no physics system exists.
glm::vec3 g_defaultGravity{0.0f, -9.81f, 0.0f};
}  // namespace

glm::vec3 Physics::gravity() {
    PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>();
    return s ? s->gravity() : g_defaultGravity;
}
void Physics::SetGravity(const glm::vec3& g) {
    if (PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>()) s->SetGravity(g);
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>()) s->IgnoreLayerCollision(layer1, layer2, ignore);
}
// Without a system no pair of layers counts as ignored.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>();
    return s && s->GetIgnoreLayerCollision(layer1, layer2);
}
bool Physics::AnyTaggedNear(std::string_view tag, const glm::vec3& point, float radius) {
    PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>();
    return s && s->AnyTaggedNear(tag, point, radius);
}
// Answers true without a system, whereas the queries themselves then find nothing.
bool Physics::queriesHitTriggers() {
    PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>();
    return !s || s->queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool value) {
    if (PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>()) s->SetQueriesHitTriggers(value);
}
bool Physics::autoSyncTransforms() {
    PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>();
    return !s || s->autoSyncTransforms();
}
void Physics::SetAutoSyncTransforms(bool value) {
    if (PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>()) s->SetAutoSyncTransforms(value);
}
// Meant for callers that turn auto sync off: the queries then skip their own sync and would go on
// using older poses.
void Physics::SyncTransforms() {
    if (PhysicsSystem* s = Engine::FindCurrent<PhysicsSystem>()) s->SyncTransforms();
}

}  // namespace Platform
