/*
 * Runs small scenes through the physics system and checks motion, contact callbacks, layers,
 * queries and the choice of components that hear a contact. The fixture adds the system and builds
 * boxes and balls, and most tests advance in frames of exactly one fixed step, which makes times
 * and distances countable. ContactLog records what an object is told about its contacts. Queries
 * go through the static Physics functions and are often made without a step after a change,
 * because they must see the current scene and not that of the last step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/Physics.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;

namespace {

// Frames of this length hold exactly one fixed step, so n frames are n steps and n * 0.02 s.
constexpr float kStep = 0.02f;

// Counts the contact callbacks its object receives, by the other object's name.
struct ContactLog : Component {
    std::vector<std::string> events;
    // Copies, kept so that a test can look at contact points and normals after the callback has
    // returned.
    std::vector<Collision> collisions;
    int enters = 0, stays = 0, exits = 0, collisionEnters = 0, collisionExits = 0;
    void OnTriggerEnter(Collider& other) override {
        ++enters;
        events.push_back("enter:" + other.name());
    }
    void OnTriggerStay(Collider& other) override { ++stays; }
    void OnTriggerExit(Collider& other) override {
        ++exits;
        events.push_back("exit:" + other.name());
    }
    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnters;
        collisions.push_back(c);
        events.push_back("collide:" + c.gameObject->name());
    }
    void OnCollisionExit(const Collision& c) override {
        ++collisionExits;
        events.push_back("part:" + c.gameObject->name());
    }
};

class PhysicsTest : public DollTest::EngineFixture {
protected:
    // The system is added before a test creates objects; the last test of the file covers the
    // opposite order.
    PhysicsTest() : physics_(engine().AddSystem<PhysicsSystem>()) {}

    // Frames of exactly one fixed step each.
    void Steps(int n) { Step(n, kStep); }

    // 10 units along z: through the gate and out.
    void DriveThroughTheGate(Rigidbody& rb) {
        for (int i = 0; i < 100; ++i) {
            // Set again before each step, so that nothing met on the way slows the body: 100 steps
            // * 0.02 s * 5 = 10 units.
            rb.SetVelocity({0, 0, 5});
            Steps(1);
        }
    }

    // Without a Rigidbody the box is a static collider; tests that want it to move add one
    // themselves.
    GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, bool trigger = false) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(pos);
        auto* c = o->AddComponent<BoxCollider>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return o;
    }
    // One unit thick and centred at y = -0.5, so its top is at y = 0. A ball of radius 0.5
    // therefore rests with its centre at y = 0.5, the height many tests compare with.
    GameObject* Ground(float halfSize = 50.0f) { return Box("ground", {0, -0.5f, 0}, {halfSize * 2, 1, halfSize * 2}); }
    // The Rigidbody comes with gravity on, so tests in free space switch it off.
    GameObject* Ball(const std::string& name, glm::vec3 pos, float radius = 0.5f) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(pos);
        o->AddComponent<SphereCollider>()->SetRadius(radius);
        o->AddComponent<Rigidbody>();
        return o;
    }

    PhysicsSystem& physics_;
};

// ---- gravity, forces, transforms ----

TEST_F(PhysicsTest, FallTimeFollowsHalfGTSquared) {
    GameObject* ball = Ball("ball", {0, 100, 0});
    // Time to fall 10 m from rest: sqrt(2 h / g) = 1.428 s, i.e. 71.4 steps.
    int steps = 0;
    // The limit on steps ends the loop if the ball does not fall; the time check below then fails
    // instead of the test hanging.
    while (ball->transform().position().y > 90.0f && steps < 200) {
        Steps(1);
        ++steps;
    }
    EXPECT_NEAR(steps * kStep, std::sqrt(2.0f * 10.0f / 9.81f), 0.03f);
    // Distance after 1.5 s: g t^2 / 2 = 11.04 m (a fixed-step integrator is within 2 %).
    GameObject* other = Ball("other", {10, 100, 0});
    Steps(75);
    const float fallen = 100.0f - other->transform().position().y;
    EXPECT_NEAR(fallen, 0.5f * 9.81f * 1.5f * 1.5f, 0.02f * 11.04f);
    // Speed grows by the same amount in each step, so after 75 steps it is 9.81 * 1.5 = 14.7 up to
    // rounding. The distance depends on how the steps are summed and gets the wider tolerance of 2
    // %.
    EXPECT_NEAR(other->GetComponent<Rigidbody>()->velocity().y, -9.81f * 1.5f, 1e-3f);
    EXPECT_FLOAT_EQ(Physics::gravity().y, -9.81f);
}

TEST_F(PhysicsTest, GravityCanBeSwitchedOffPerBody) {
    GameObject* ball = Ball("ball", {0, 10, 0});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    Steps(50);
    EXPECT_FLOAT_EQ(ball->transform().position().y, 10.0f);
    ball->GetComponent<Rigidbody>()->SetUseGravity(true);
    Steps(10);
    // Ten steps are 0.2 s, a fall of about 0.2 m, so the ball is clearly below 9.9. That also
    // shows that switching gravity on reaches a body that has hung still for a second.
    EXPECT_LT(ball->transform().position().y, 9.9f);
}

TEST_F(PhysicsTest, ForceAppliedOnceEqualsImpulseTimesFixedStep) {
    auto* a = Ball("a", {0, 0, 0})->GetComponent<Rigidbody>();
    auto* b = Ball("b", {10, 0, 0})->GetComponent<Rigidbody>();
    auto* c = Ball("c", {20, 0, 0})->GetComponent<Rigidbody>();
    for (auto* rb : {a, b, c}) {
        rb->SetUseGravity(false);
        rb->SetMass(2.0f);
    }
    Steps(1);
    const glm::vec3 force(10.0f, 0.0f, 4.0f);
    a->AddForce(force, ForceMode::Force);
    b->AddForce(force * kStep, ForceMode::Impulse);
    // Three ways to the same speed with a mass of 2: the force gives 10 / 2 * 0.02 = 0.1, the
    // impulse 0.2 / 2 = 0.1, and the velocity change, which ignores mass, is divided by hand
    // beforehand.
    c->AddForce(force / 2.0f * kStep, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(a->velocity().x, 0.1f, 1e-5f);  // F / m × dt
    EXPECT_NEAR(a->velocity().x, b->velocity().x, 1e-6f);
    EXPECT_NEAR(a->velocity().z, b->velocity().z, 1e-6f);
    EXPECT_NEAR(c->velocity().x, 0.1f, 1e-5f);
    // A force lasts one step only.
    Steps(5);
    EXPECT_NEAR(a->velocity().x, 0.1f, 1e-5f);
}

TEST_F(PhysicsTest, DragSlowsByOneOverOnePlusDragTimesStep) {
    auto* rb = Ball("ball", {0, 0, 0})->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetDrag(1.0f);
    rb->SetVelocity({10, 0, 0});
    Steps(50);
    // Each step divides the speed by 1 + 1 * 0.02, so 50 steps leave 10 / 1.02^50, about 3.7. An
    // exact exponential decay would give 3.68 and miss the tolerance.
    EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f / 1.02f, 50.0f), 1e-3f);
}

TEST_F(PhysicsTest, VelocitySetEveryTickAndTeleportsAreHonoured) {
    GameObject* runner = Ball("runner", {0, 0, 0});
    auto* rb = runner->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Steps(1);
    for (int i = 0; i < 50; ++i) {
        rb->SetVelocity({0, 0, 2});
        Steps(1);
    }
    EXPECT_NEAR(runner->transform().position().z, 2.0f, 1e-3f);
    // A teleport by the transform: the body continues from there, velocity kept.
    runner->transform().SetPosition({5, 0, 0});
    // 25 steps at the kept speed of 2 are 1 unit from the new z = 0. The body's own position is
    // compared too, so transform and body must agree after the jump.
    Steps(25);
    EXPECT_NEAR(runner->transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(runner->transform().position().z, 1.0f, 1e-3f);
    EXPECT_NEAR(rb->position().z, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, ConstraintsFreezeAxes) {
    Ground();
    GameObject* box = Box("box", {0, 3, 0}, {1, 1, 1});
    auto* rb = box->AddComponent<Rigidbody>();
    rb->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    Steps(1);
    rb->SetVelocity({5, 0, 1});
    rb->AddForce({100, 0, 0}, ForceMode::Impulse);
    rb->SetAngularVelocity({3, 3, 3});
    Steps(100);
    EXPECT_NEAR(box->transform().position().x, 0.0f, 1e-4f);
    // The free axis still moves: the box falls 2.5 m, which takes about 0.7 s, and covers more
    // than half a unit at speed 1 before it can touch the ground.
    EXPECT_GT(box->transform().position().z, 0.5f);
    const glm::vec3 e = box->transform().eulerAngles();
    // Angles are reported from 0 to 360, so a tiny negative tilt reads just under 360; both ends
    // count as no rotation.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(e[i] < 0.01f || e[i] > 359.99f) << e[i];
}

TEST_F(PhysicsTest, KinematicBodyMovesOnlyWhenToldAndPushesOthers) {
    Ground();
    GameObject* pusher = Box("pusher", {-3, 0.5f, 0}, {1, 1, 3});
    auto* k = pusher->AddComponent<Rigidbody>();
    k->SetIsKinematic(true);
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    Steps(10);
    EXPECT_NEAR(pusher->transform().position().y, 0.5f, 1e-5f);  // no gravity on kinematic bodies
    for (int i = 0; i < 100; ++i) {
        // The target is taken from the current position each time, so 100 moves of 0.05 lead from
        // x = -3 to 2.
        k->MovePosition(pusher->transform().position() + glm::vec3(0.05f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 2.0f, 1e-3f);
    // The pusher's front face ends at x = 2 + 0.5 = 2.5, so a ball pushed ahead of it must be past
    // 2.4; one that was passed through would still be near 0.
    EXPECT_GT(ball->transform().position().x, 2.4f);
}

TEST_F(PhysicsTest, SleepingAndWaking) {
    Ground();
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    Steps(200);  // at rest for four seconds
    EXPECT_TRUE(rb->IsSleeping());
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    rb->SetVelocity({0, 0, 1});
    Steps(10);
    EXPECT_FALSE(rb->IsSleeping());
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    const glm::vec3 at = ball->transform().position();
    Steps(10);
    // Compared exactly: a sleeping body is not moved at all, even though it had a speed of 1 when
    // it was put to sleep.
    EXPECT_EQ(ball->transform().position(), at);
}

TEST_F(PhysicsTest, HundredBodiesInAHeapSettleWithoutTunnelling) {
    Ground(20.0f);
    // A pit 5 x 5 with walls 3 high, so that rolling spheres stay in the heap.
    Box("wallN", {0, 1.5f, 2.75f}, {6, 3, 0.5f});
    Box("wallS", {0, 1.5f, -2.75f}, {6, 3, 0.5f});
    Box("wallE", {2.75f, 1.5f, 0}, {0.5f, 3, 6});
    Box("wallW", {-2.75f, 1.5f, 0}, {0.5f, 3, 6});
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 100; ++i) {
        // Five columns by four rows make a layer of 20 bodies, 0.7 apart and within 1.4 of the
        // centre. Five layers 1.2 apart start between y = 1.0 and 6.4, the i % 3 term staggering
        // the heights inside a layer.
        const float x = static_cast<float>(i % 5) * 0.7f - 1.4f;
        const float z = static_cast<float>((i / 5) % 4) * 0.7f - 1.0f;
        const float y = 1.0f + static_cast<float>(i / 20) * 1.2f + static_cast<float>(i % 3) * 0.3f;
        GameObject* o = GameObject::Create("b" + std::to_string(i));
        o->transform().SetPosition({x, y, z});
        switch (i % 3) {
            case 0: o->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f}); break;
            case 1: o->AddComponent<SphereCollider>()->SetRadius(0.3f); break;
            default: {
                auto* c = o->AddComponent<CapsuleCollider>();
                c->SetRadius(0.25f);
                c->SetHeight(0.9f);
            }
        }
        // At 8 m/s a body covers 0.16 m in a step, a good part of its own size, which puts the
        // contact handling under strain.
        o->AddComponent<Rigidbody>()->SetVelocity({0, -8.0f, 0});  // thrown down hard
        bodies.push_back(o);
    }
    StepSeconds(10.0f, kStep);
    int resting = 0;
    for (GameObject* o : bodies) {
        const auto* c = o->GetComponent<Collider>();
        EXPECT_GT(c->bounds().min().y, -0.05f) << o->name() << " sank into the ground";
        // The walls' inner faces are at 2.5, so a corner of the pit is 2.5 * sqrt(2) = 3.54 from
        // the centre; a body beyond 3.6 must have gone through or over a wall.
        EXPECT_LT(glm::length(glm::vec2(o->transform().position().x, o->transform().position().z)), 3.6f)
            << o->name() << " left the pit";
        const auto* rb = o->GetComponent<Rigidbody>();
        if (rb->IsSleeping() || glm::length(rb->velocity()) < 0.2f) ++resting;
    }
    // Two of the hundred may still be rolling or rocking; the bounds above are checked for all of
    // them.
    EXPECT_GE(resting, 98);
}

// ---- contacts ----

TEST_F(PhysicsTest, TriggerEnterAndExitOncePerPairOnBothObjects) {
    GameObject* gate = Box("gate", {0, 0, 5}, {4, 4, 1}, /*trigger=*/true);
    auto* gateLog = gate->AddComponent<ContactLog>();
    GameObject* runner = GameObject::Create("runner");
    auto* capsule = runner->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.3f);
    auto* rb = runner->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    auto* runnerLog = runner->AddComponent<ContactLog>();
    Steps(1);
    DriveThroughTheGate(*rb);
    EXPECT_EQ(gateLog->enters, 1);
    EXPECT_EQ(gateLog->exits, 1);
    EXPECT_EQ(runnerLog->enters, 1);
    EXPECT_EQ(runnerLog->exits, 1);
    EXPECT_EQ(gateLog->events, (std::vector<std::string>{"enter:runner", "exit:runner"}));
    // Inside for about (1 + 0.6) / 5 s = 16 steps, minus the enter step.
    EXPECT_NEAR(gateLog->stays, 15, 2);
    EXPECT_EQ(gateLog->collisionEnters, 0);
    // The pair is dropped once the runner has left, so none are kept for objects that no longer
    // touch.
    EXPECT_EQ(physics_.pairCount(), 0);
}

// The broadphase may pair a moving trigger early and keep the pair late; its events still follow the shapes.
TEST_F(PhysicsTest, AFollowingTriggerEntersAndExitsOnTheStepsItsShapeTouchesAndLeaves) {
    // Notes the number of the step in which each event arrives, so the test can demand the exact
    // step and not just the right count.
    struct StepLog : Component {
        const PhysicsSystem* physics = nullptr;
        std::vector<uint64_t> enters, exits;
        void OnTriggerEnter(Collider&) override { enters.push_back(physics->stepCount()); }
        void OnTriggerExit(Collider&) override { exits.push_back(physics->stepCount()); }
    };
    struct Case {
        const char* name;
        bool capsule;
        bool solidGate;
        float stepLength;  // how far the runner moves between steps
        float sideways;    // the runner's path beside the gate's centre line
    };
    // The gate spans z 4.5..5.5 and x -1..1; the volume reaches 0.5 ahead of, behind and beside its centre.
    const Case cases[] = {
        {"sphere, slow, into a trigger", false, false, 0.05f, 0.0f},
        {"sphere, fast, into a trigger", false, false, 0.35f, 0.0f},
        {"capsule, slow, into a solid", true, true, 0.05f, 0.0f},
        {"capsule, fast, into a trigger", true, false, 0.35f, 0.0f},
        {"sphere, slow, a hand's width beside", false, false, 0.05f, 1.6f},
        {"capsule, fast, a hand's width beside", true, true, 0.35f, -1.6f},
    };
    constexpr float kStart = 0.013f;  // keeps every crossing well clear of a step
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* gate = Box("gate", {0, 0, 5}, {2, 4, 1}, /*trigger=*/!c.solidGate);
        GameObject* runner = GameObject::Create("runner");
        runner->transform().SetPosition({c.sideways, 0, kStart});
        // A kinematic body goes where its transform is put, so the path is known exactly and the
        // expected steps can be computed.
        runner->AddComponent<Rigidbody>()->SetIsKinematic(true);
        runner->AddComponent<CapsuleCollider>()->SetRadius(0.2f);
        GameObject* volume = GameObject::Create("volume");
        volume->transform().SetParent(&runner->transform(), false);
        if (c.capsule) {
            auto* capsule = volume->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.5f);
            capsule->SetHeight(2.0f);
            capsule->SetIsTrigger(true);
        } else {
            volume->AddComponent<SphereCollider>()->SetIsTrigger(true);
        }
        auto* log = volume->AddComponent<StepLog>();
        log->physics = &physics_;
        std::vector<uint64_t> enters, exits;
        bool inside = false;
        // The slow runner needs the length of this loop: after 160 steps of 0.05 it is near z = 8,
        // well past the end of the overlap at z = 6.
        for (int k = 0; k < 160; ++k) {
            const float z = kStart + c.stepLength * static_cast<float>(k);
            runner->transform().SetPosition({c.sideways, 0, z});
            Steps(1);
            // The gate's half size plus the volume's reach of 0.5 gives the overlap: 1 + 0.5 = 1.5
            // sideways, and 5 - 1 to 5 + 1 along z. A path at 1.6 misses by 0.1, near enough for
            // the bounds to be paired but not for an event.
            const bool overlaps = std::abs(c.sideways) < 1.5f && z > 4.0f && z < 6.0f;
            if (overlaps && !inside) enters.push_back(physics_.stepCount());
            if (!overlaps && inside) exits.push_back(physics_.stepCount());
            inside = overlaps;
        }
        // Whole lists are compared, so an additional, missing or late event fails as well.
        EXPECT_EQ(log->enters, enters);
        EXPECT_EQ(log->exits, exits);
        // Clears the scene at once for the next case; the volume goes with the runner, whose child
        // it is.
        DestroyImmediate(gate);
        DestroyImmediate(runner);
    }
}

TEST_F(PhysicsTest, PairsArePerColliderAndStaticPairsReportNothing) {
    GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    auto* log = zone->AddComponent<ContactLog>();
    // Static collider inside a static trigger: no rigidbody, no report.
    Box("wall", {0, 0, 0}, {1, 1, 1});
    // A runner with a solid collider and a trigger (the engine's usual pair) reports twice.
    GameObject* runner = GameObject::Create("runner");
    runner->transform().SetPosition({0, 0, 10});
    runner->AddComponent<CapsuleCollider>();
    auto* push = runner->AddComponent<SphereCollider>();
    push->SetIsTrigger(true);
    push->SetRadius(0.8f);
    runner->AddComponent<Rigidbody>()->SetUseGravity(false);
    Steps(2);
    // The runner at z = 10 is far from the zone, which ends at z = 2, so an enter here could come
    // from nothing but the static wall.
    EXPECT_EQ(log->enters, 0);
    runner->transform().SetPosition({0, 0, 0});
    Steps(2);
    // One enter for each of the runner's two colliders; events are counted by collider pair and
    // not by object.
    EXPECT_EQ(log->enters, 2);
    EXPECT_EQ(push->attachedRigidbody(), runner->GetComponent<Rigidbody>());
    EXPECT_EQ(zone->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, TriggerPairNoOneHearsEntersOnceAListenerAppears) {
    struct Case {
        const char* listener;
        bool onRunner;  // on the runner's body object, above its trigger; else on the static zone
    };
    for (const Case& c : {Case{"zone", false}, Case{"runner's body", true}}) {
        SCOPED_TRACE(c.listener);
        GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
        GameObject* runner = GameObject::Create("runner");
        runner->AddComponent<Rigidbody>()->SetUseGravity(false);
        GameObject* volume = GameObject::Create("volume");
        volume->transform().SetParent(&runner->transform(), false);
        volume->AddComponent<SphereCollider>()->SetIsTrigger(true);
        Steps(3);
        // A trigger pair without a component to handle it is not counted, which saves the work of
        // following it.
        EXPECT_EQ(physics_.pairCount(), 0);  // overlapping, heard by no one
        auto* log = (c.onRunner ? runner : zone)->AddComponent<ContactLog>();
        Steps(3);
        EXPECT_EQ(log->enters, 1);
        // Of the three steps the first reports Enter and the other two Stay. The late listener
        // gets its Enter although the overlap began before it was added.
        EXPECT_EQ(log->stays, 2);
        EXPECT_EQ(physics_.pairCount(), 1);
        runner->transform().SetPosition({0, 0, 10});
        Steps(1);
        EXPECT_EQ(log->exits, 1);
        DestroyImmediate(zone);
        DestroyImmediate(runner);
    }
}

TEST_F(PhysicsTest, CollisionEnterAndExitWithContacts) {
    GameObject* ground = Ground();
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* ball = Ball("ball", {0, 2, 0});
    auto* ballLog = ball->AddComponent<ContactLog>();
    // The ball falls 1.5 m before touching, which takes about 0.55 s, so one second includes the
    // landing.
    StepSeconds(1.0f, kStep);
    ASSERT_EQ(ballLog->collisionEnters, 1);
    ASSERT_EQ(groundLog->collisionEnters, 1);
    const Collision& c = ballLog->collisions.front();
    // Each side is given the other object: the ball gets the ground, which has no rigidbody, and
    // further down the ground gets the ball with its body.
    EXPECT_EQ(c.gameObject, ground);
    EXPECT_EQ(c.rigidbody, nullptr);
    ASSERT_GT(c.contactCount(), 0);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-3f);  // pushes the ball up
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    // The velocity is the other object's minus the receiver's own: 0 minus a fall of over 5 m/s
    // comes out positive for the ball.
    EXPECT_GT(c.relativeVelocity.y, 4.0f);  // it was falling at about 6 m/s
    const Collision& g = groundLog->collisions.front();
    EXPECT_EQ(g.gameObject, ball);
    EXPECT_EQ(g.rigidbody, ball->GetComponent<Rigidbody>());
    // The normal points towards the receiver, so it is up for the ball and down for the ground.
    EXPECT_NEAR(g.GetContact(0).normal.y, -1.0f, 1e-3f);
    // Lifted away: the contact ends once on each side.
    ball->transform().SetPosition({0, 5, 0});
    Steps(2);
    EXPECT_EQ(ballLog->collisionExits, 1);
    EXPECT_EQ(groundLog->collisionExits, 1);
    EXPECT_EQ(ballLog->events.back(), "part:ground");
}

TEST_F(PhysicsTest, SwitchingAColliderOffEndsItsContactsAtOnce) {
    GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ball = Ball("ball", {0, 0, 0});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    auto* ballLog = ball->AddComponent<ContactLog>();
    Steps(2);
    ASSERT_EQ(zoneLog->enters, 1);

    // Disabled: Exit on both sides immediately, not a step later.
    zone->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(zoneLog->exits, 1);
    EXPECT_EQ(ballLog->exits, 1);
    Steps(3);
    // The Exit was given when the collider went off; the steps after it must not repeat it.
    EXPECT_EQ(zoneLog->exits, 1);
    zone->GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(1);
    // Still overlapping when switched on again, which counts as a new contact with its own Enter.
    EXPECT_EQ(zoneLog->enters, 2);

    // The ball's object deactivated: the zone hears it leave.
    ball->SetActive(false);
    EXPECT_EQ(zoneLog->exits, 2);
    ball->SetActive(true);
    Steps(1);
    EXPECT_EQ(zoneLog->enters, 3);

    // Destroyed: the zone hears it leave; the destroyed object's own components hear nothing.
    const int ballExitsBefore = ballLog->exits;
    // The count is read beforehand because the ball and its log are gone after the next frame;
    // Destroy waits for the frame's end.
    Destroy(ball);
    Steps(1);  // destroys at the end of the frame
    EXPECT_EQ(zoneLog->exits, 3);
    EXPECT_EQ(ballExitsBefore, 3 - 1);
    EXPECT_EQ(physics_.pairCount(), 0);
}

TEST_F(PhysicsTest, AStaticTriggerMovedAwayFromASleepingBodyEndsTheContact) {
    Ground();
    GameObject* ball = Ball("ball", {0, 0.5f, 0});
    GameObject* blade = Box("blade", {0, 0.5f, 0}, {2, 2, 2}, true);
    auto* log = blade->AddComponent<ContactLog>();
    Steps(200);  // the ball is asleep inside the trigger
    ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
    EXPECT_EQ(log->enters, 1);
    EXPECT_EQ(log->exits, 0);
    // The sleeping ball does not move and the trigger has no body, so the contact can end here
    // only if the move of a static collider is noticed by itself.
    blade->transform().SetPosition({5, 0.5f, 0});  // a tween moves the blade on
    Steps(2);
    EXPECT_EQ(log->exits, 1);
    blade->transform().SetPosition({0, 0.5f, 0});  // and back over the ball
    Steps(2);
    EXPECT_EQ(log->enters, 2);
}

// A trigger that destroys whatever enters it, and a second listener that must not hear about a dead collider.
struct Destroyer : Component {
    // Destroys the other object in the middle of the callback, while further listeners for the
    // same contact are still waiting for their turn.
    void OnTriggerEnter(Collider& other) override { DestroyImmediate(other.gameObject()); }
};

TEST_F(PhysicsTest, NoCallbackReachesADestroyedComponent) {
    GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    // Added before the log so that it is called first; the log then stands for the listener whose
    // turn comes after the collider has died.
    zone->AddComponent<Destroyer>();
    auto* after = zone->AddComponent<ContactLog>();
    GameObject* ball = Ball("ball", {0, 0, 0});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    ball->AddComponent<ContactLog>();
    const ObjRef<GameObject> ref(ball);
    Steps(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(after->enters, 0);  // its collider was gone before this component's turn
    EXPECT_EQ(physics_.pairCount(), 0);
}

// ---- layers ----

TEST_F(PhysicsTest, LayerMasksFilterQueriesAndALayerChangeCountsAtOnce) {
    LayerMask::SetLayerName(8, "Wall");
    LayerMask::SetLayerName(9, "Runner");
    EXPECT_EQ(LayerMask::NameToLayer("Wall"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Runner");
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // The mask has one bit for each layer number: bits 8 and 9 give 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask("Wall", "Runner"), (1 << 8) | (1 << 9));
    GameObject* wall = Box("wall", {0, 0, 5}, {2, 2, 1});
    wall->SetLayer(8);
    const int wallMask = LayerMask::GetMask("Wall");
    const int runnerMask = LayerMask::GetMask("Runner");
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, wallMask));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, runnerMask));
    // The wall's near face is at z = 4.5, half a unit beyond a ray of length 4.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f, wallMask));  // too short
    wall->SetLayer(9);  // no step in between
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, wallMask));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, runnerMask));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 1.0f, runnerMask).size(), 1u);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 1.0f, wallMask).empty());
    // "Ignore Raycast" is left out of the default mask.
    wall->SetLayer(2);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, Physics::kAllLayers));
}

TEST_F(PhysicsTest, CollisionMatrixIgnoresLayerPairsAndFollowsLayerChanges) {
    GameObject* ground = Ground();
    ground->SetLayer(10);
    GameObject* ghost = Ball("ghost", {0, 1, 0});
    ghost->SetLayer(11);
    GameObject* solid = Ball("solid", {3, 1, 0});
    Physics::IgnoreLayerCollision(10, 11);
    // Asked with the layers the other way round, since ignoring a pair holds in both directions.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(11, 10));
    // Both balls start half a unit above their resting height. One second is enough for one to
    // settle and for the other to fall nearly 5 units.
    StepSeconds(1.0f, kStep);
    EXPECT_LT(ghost->transform().position().y, -1.0f);        // fell through
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.02f);  // rests on the ground
    // A resting ball moved to another layer that still collides stays where it is (its pairs are remade).
    solid->SetLayer(12);
    StepSeconds(1.0f, kStep);
    EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.02f);
    // The resting ball moved to the ignored layer falls through from the next step.
    solid->SetLayer(11);
    StepSeconds(0.5f, kStep);
    EXPECT_LT(solid->transform().position().y, 0.0f);
}

TEST_F(PhysicsTest, CollisionMatrixChangesReachObjectsAlreadyInTheWorld) {
    GameObject* ground = Ground();
    ground->SetLayer(10);
    GameObject* ball = Ball("ball", {0, 3, 0});
    ball->SetLayer(11);
    Steps(1);
    Physics::IgnoreLayerCollision(10, 11);
    Physics::IgnoreLayerCollision(10, 11, false);  // met again before the ball lands
    // A drop of 2.5 m takes about 0.7 s, so the ball has landed well within this time if the pair
    // was really restored.
    StepSeconds(1.5f, kStep);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    Physics::IgnoreLayerCollision(10, 11);
    // The ball is resting by now. The rule has to reach an existing contact, or a sleeping body,
    // and let it fall.
    StepSeconds(0.5f, kStep);
    EXPECT_LT(ball->transform().position().y, 0.0f);
}

TEST_F(PhysicsTest, BodyOfCollidersOnTwoLayersMeetsWhatEitherMeets) {
    GameObject* ground = Ground();
    ground->SetLayer(10);
    Physics::IgnoreLayerCollision(10, 11);
    GameObject* body = GameObject::Create("body");
    body->transform().SetPosition({0, 1, 0});
    // Keeps the body upright, so its resting height is exactly half the height of its boxes.
    body->AddComponent<Rigidbody>()->SetFreezeRotation(true);
    // Both parts are boxes in the same place on the body, so their layers are the only difference
    // between them.
    auto part = [&](const char* name, int layer) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetParent(&body->transform(), false);
        o->SetLayer(layer);
        o->AddComponent<BoxCollider>();
        return o;
    };
    part("ghost part", 11);
    GameObject* solidPart = part("solid part", 12);
    StepSeconds(1.0f, kStep);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.03f);  // held by the solid part
    // With this change no part is left that meets the ground, so the whole body falls, although
    // neither its shape nor the rules have changed.
    solidPart->SetLayer(11);
    StepSeconds(0.5f, kStep);
    EXPECT_LT(body->transform().position().y, 0.0f);
}

// ---- queries ----

TEST_F(PhysicsTest, RaycastReportsPointNormalDistanceAndCollider) {
    GameObject* wall = Box("wall", {0, 1, 10}, {4, 2, 2});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Ray({0, 1, 0}, {0, 0, 1}), hit, 20.0f, 1 << 0));
    // The wall spans z 9 to 11, so a ray of length 8 ends before it.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 1, 0}, {0, 0, 1}), 8.0f));
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 3}, hit));  // direction need not be unit length
    // The distance is in world units and not in multiples of the direction given, which has length
    // 3: 9 and not 3.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.collider, wall->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.transform, &wall->transform());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, -1}, hit));
    // A direction of zero length gives no hit instead of an undefined result.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 0}, hit));
}

TEST_F(PhysicsTest, ARayDoesNotReportTheColliderItStartsIn) {
    Box("far", {0, 0, 10}, {2, 2, 2});
    Box("box", {0, 0, 0}, {1, 1, 1});
    GameObject* sphere = GameObject::Create("sphere");
    sphere->transform().SetPosition({0, 0, 3});
    sphere->AddComponent<SphereCollider>();
    // A runner's capsule with a rigidbody: the NPC's own table ray starts inside it.
    GameObject* runner = GameObject::Create("runner");
    runner->transform().SetPosition({0, 0, 6});
    runner->AddComponent<CapsuleCollider>()->SetRadius(0.4f);
    runner->AddComponent<Rigidbody>()->SetUseGravity(false);
    Steps(1);
    // One origin inside the box, one off centre in the sphere and one low in the capsule. In each
    // case the next collider along z must be reported.
    for (glm::vec3 origin : {glm::vec3(0, 0, 0), glm::vec3(0.2f, 0.2f, 3.1f), glm::vec3(0, 0.056f - 0.5f, 6)}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(origin, {0, 0, 1}, hit, 20.0f)) << origin.z;
        EXPECT_GT(hit.point.z, origin.z + 0.3f) << "reported the collider containing the origin";
        // Checks the rule itself: whatever was hit does not contain the origin.
        EXPECT_FALSE(hit.collider->ContainsPoint(origin));
    }
    RaycastHit fromRunner;
    ASSERT_TRUE(Physics::Raycast({0, 0, 6}, {0, 0, 1}, fromRunner));
    EXPECT_EQ(fromRunner.collider->name(), "far");
    // A closed mesh is one-sided for rays: from inside it is not reported either.
    GameObject* crate = GameObject::Create("crate");
    crate->transform().SetPosition({0, 0, -10});
    std::vector<glm::vec3> v = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    // Outward-facing triangles (counter-clockwise seen from outside).
    std::vector<uint32_t> i = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                               3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    crate->AddComponent<MeshCollider>()->SetMesh(v, i);
    // The crate spans z -11 to -9 and the ray starts in its middle, so it meets the far wall from
    // behind, and the back of a triangle does not count.
    EXPECT_FALSE(Physics::Raycast({0, 0, -10}, {0, 0, -1}, 5.0f));
    RaycastHit meshHit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -20}, {0, 0, 1}, meshHit, 20.0f));
    EXPECT_EQ(meshHit.collider->name(), "crate");
    // From outside the ray meets the front of the near wall, at -10 - 1 = -11.
    EXPECT_NEAR(meshHit.point.z, -11.0f, 1e-3f);
}

TEST_F(PhysicsTest, RaycastAllSphereCastAndOverlaps) {
    Box("a", {0, 0, 2}, {1, 1, 1});
    Box("b", {0, 0, 4}, {1, 1, 1}, /*trigger=*/true);
    Box("c", {0, 0, 6}, {1, 1, 1});
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 10.0f);
    // The results are expected from near to far, and triggers are included by default.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->name(), "a");
    EXPECT_EQ(all[1].collider->name(), "b");
    EXPECT_EQ(all[2].collider->name(), "c");
    auto solid = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 10.0f, Physics::kDefaultRaycastLayers,
                                     QueryTriggerInteraction::Ignore);
    EXPECT_EQ(solid.size(), 2u);
    // A global default for queries that do not say otherwise. It is set back below, because the
    // later casts count on finding the trigger "b".
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 10.0f).size(), 2u);
    Physics::SetQueriesHitTriggers(true);

    RaycastHit hit;
    // A sphere of radius 0.5 passing 0.9 beside box "a" touches it; a ray there would not.
    ASSERT_TRUE(Physics::SphereCast({0.9f, 0, 0}, 0.5f, {0, 0, 1}, hit, 10.0f));
    // The box reaches x = 0.5 and the sphere 0.5 further, so the cast touches up to 1.0 from the
    // centre line; 0.9 is within that.
    EXPECT_EQ(hit.collider->name(), "a");
    EXPECT_FALSE(Physics::Raycast({0.9f, 0, 0}, {0, 0, 1}, 10.0f));
    // What the sphere overlaps at its start is skipped.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 2}, 0.5f, {0, 0, 1}, hit, 10.0f));
    EXPECT_EQ(hit.collider->name(), "b");

    // The sphere covers z 1.8 to 4.2 and so reaches "a", which ends at 2.5, and "b", which starts
    // at 3.5, but not "c" at 5.5.
    auto near = Physics::OverlapSphere({0, 0, 3}, 1.2f);
    EXPECT_EQ(near.size(), 2u);  // a and b
    EXPECT_TRUE(Physics::CheckSphere({0, 0, 6}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({5, 5, 5}, 0.5f));
    // The second argument holds half sizes: 4 - 2.2 to 4 + 2.2 is 1.8 to 6.2 and touches all three
    // boxes. Taken as full sizes it would touch just the middle one.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 4}, {0.2f, 0.2f, 2.2f}).size(), 3u);
}

TEST_F(PhysicsTest, CompoundBodiesReportEachCollider) {
    GameObject* cart = GameObject::Create("cart");
    auto* front = cart->AddComponent<BoxCollider>();
    // One box sits a unit ahead of the body's origin and the other, on the child, a unit behind.
    // Being equal, they put the centre of mass at 0.
    front->SetCenter({0, 0, 1});
    GameObject* back = GameObject::Create("back");
    back->transform().SetParent(&cart->transform());
    back->transform().SetLocalPosition({0, 0, -1});
    auto* backBox = back->AddComponent<BoxCollider>();
    auto* rb = cart->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Steps(1);
    EXPECT_EQ(front->attachedRigidbody(), rb);
    EXPECT_EQ(backBox->attachedRigidbody(), rb);
    EXPECT_NEAR(rb->centerOfMass().z, 0.0f, 1e-5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.collider, front);
    // The hit names the collider that was struck and the body it belongs to, which here sits on
    // the same object; for the box behind, it is on the parent.
    EXPECT_EQ(hit.rigidbody, rb);
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, backBox);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 3.0f).size(), 2u);
    // The trigger volume hears both colliders, each once.
    GameObject* zone = Box("zone", {0, 0, 10}, {4, 4, 8}, true);
    auto* log = zone->AddComponent<ContactLog>();
    cart->transform().SetPosition({0, 0, 10});
    Steps(2);
    // Counted by collider: the zone covers z 6 to 14, and both boxes arrive inside it by the one
    // teleport.
    EXPECT_EQ(log->enters, 2);
    // The body moves both as one.
    rb->SetVelocity({1, 0, 0});
    Steps(50);
    // 50 steps at speed 1 move the body one unit. The child follows by its transform and keeps its
    // offset: 10 - 1 = 9.
    EXPECT_NEAR(back->transform().position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(back->transform().position().z, 9.0f, 1e-3f);
}

TEST_F(PhysicsTest, SizesFollowSettersAndScale) {
    GameObject* o = GameObject::Create("o");
    auto* capsule = o->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2.0f);
    // A height of 2 includes the round ends, so the capsule reaches y = 1: a ray at 0.9 hits and
    // one at 1.1 passes over. No step runs in this test, so each setter must reach the next query
    // directly.
    EXPECT_TRUE(Physics::Raycast({0, 0.9f, -5}, {0, 0, 1}));
    EXPECT_FALSE(Physics::Raycast({0, 1.1f, -5}, {0, 0, 1}));
    capsule->SetHeight(3.0f);
    EXPECT_TRUE(Physics::Raycast({0, 1.4f, -5}, {0, 0, 1}));
    capsule->SetRadius(1.0f);
    EXPECT_TRUE(Physics::Raycast({0.9f, 0, -5}, {0, 0, 1}));
    o->transform().SetLocalScale({2, 2, 2});
    EXPECT_TRUE(Physics::Raycast({1.9f, 0, -5}, {0, 0, 1}));
    const Bounds b = capsule->bounds();
    // The scale of 2 doubles both sizes: radius 1 becomes 2, and half the height of 3 becomes 3.
    EXPECT_NEAR(b.extents.x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.extents.y, 3.0f, 1e-4f);
}

TEST_F(PhysicsTest, AttachmentFollowsWhichComponentArrivesFirst) {
    // Rigidbody added before the collider, and the reverse: both end up as one body.
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Rigidbody>();
    auto* ca = a->AddComponent<SphereCollider>();
    GameObject* b = GameObject::Create("b");
    auto* cb = b->AddComponent<SphereCollider>();
    auto* rbb = b->AddComponent<Rigidbody>();
    EXPECT_EQ(ca->attachedRigidbody(), a->GetComponent<Rigidbody>());
    EXPECT_EQ(cb->attachedRigidbody(), rbb);
    // Counts rigidbodies and not colliders; the counts below differ because a collider without a
    // body remains a collider.
    EXPECT_EQ(physics_.bodyCount(), 2);
    // Removing the rigidbody leaves a static collider.
    DestroyImmediate(rbb);
    EXPECT_EQ(cb->attachedRigidbody(), nullptr);
    EXPECT_EQ(physics_.bodyCount(), 1);
    EXPECT_EQ(physics_.colliderCount(), 2);
}

// Objects made before the physics system exists join it when it is created.
// ---- what a query picks up before it looks ----

// Queries between steps skip the sync when nothing they mirror has changed; each kind of change must still count.
TEST_F(PhysicsTest, EveryKindOfChangeMadeBetweenTwoQueriesIsSeenByTheSecond) {
    // Each case makes one change with no step afterwards, so the second query alone has to notice
    // it.
    struct Case {
        const char* name;
        std::function<void(GameObject& holder, GameObject& wall)> change;
        bool hitAfter;  // a ray along +z, half a unit off the wall's centre
    };
    const std::vector<Case> cases = {
        {"the wall moved aside", [](GameObject&, GameObject& w) { w.transform().SetPosition({5, 0, 5}); }, false},
        {"its parent moved aside", [](GameObject& h, GameObject&) { h.transform().SetPosition({5, 0, 0}); }, false},
        {"its parent shrunk", [](GameObject& h, GameObject&) { h.transform().SetLocalScale(glm::vec3(0.1f)); }, false},
        {"the wall left the ray's layer", [](GameObject&, GameObject& w) { w.SetLayer(2); }, false},
        {"its collider switched off", [](GameObject&, GameObject& w) { w.GetComponent<BoxCollider>()->SetEnabled(false); },
         false},
        {"its kinematic body moved", [](GameObject&, GameObject& w) { w.GetComponent<Rigidbody>()->MovePosition({5, 0, 5}); },
         false},
    };
    // Half a unit off centre for the sake of the shrunk parent: at a scale of 0.1 the wall is 0.2
    // wide and reaches x = 0.1, so a ray through the middle would still hit it.
    const glm::vec3 kFrom{0.5f, 0, 0};
    for (const Case& c : cases) {
        GameObject* holder = GameObject::Create("holder");
        GameObject* wall = Box("wall", {0, 0, 5}, {2, 2, 1});
        wall->transform().SetParent(&holder->transform());
        wall->AddComponent<Rigidbody>()->SetIsKinematic(true);
        EXPECT_TRUE(Physics::Raycast(kFrom, {0, 0, 1}, 10.0f)) << c.name;
        // Asked twice on purpose: the repeated query may skip the sync, and the change that
        // follows must end that.
        EXPECT_TRUE(Physics::Raycast(kFrom, {0, 0, 1}, 10.0f)) << c.name << ": nothing changed";
        c.change(*holder, *wall);
        EXPECT_EQ(Physics::Raycast(kFrom, {0, 0, 1}, 10.0f), c.hitAfter) << c.name;
        // Takes the wall along, as its child, so the next case starts without it.
        DestroyImmediate(holder);
    }
}

TEST_F(PhysicsTest, AnyTaggedNearAnswersForCollidersOfTheTagWithinReach) {
    GameObject* saw = Box("saw", {0, 0, 5}, {1, 1, 1}, /*trigger=*/true);
    saw->SetTag("SawTrap");
    Box("table", {0, 0, 20}, {1, 1, 1})->SetTag("Table");
    // The saw's near face is at z = 4.5, half a unit from the point. The trap is a trigger, so
    // triggers count here.
    EXPECT_TRUE(Physics::AnyTaggedNear("SawTrap", {0, 0, 4}, 1.0f));
    EXPECT_FALSE(Physics::AnyTaggedNear("SawTrap", {0, 0, 2}, 1.0f)) << "out of reach";
    EXPECT_FALSE(Physics::AnyTaggedNear("Laze Fence", {0, 0, 4}, 1.0f)) << "no collider of that tag";
    // The tag exists, but its collider is at z = 20: tag and distance must both match in the same
    // collider.
    EXPECT_FALSE(Physics::AnyTaggedNear("Table", {0, 0, 4}, 1.0f));
    saw->transform().SetPosition({0, 0, 2.5f});
    // After the move the box spans z 2 to 3 and touches the point asked about.
    EXPECT_TRUE(Physics::AnyTaggedNear("SawTrap", {0, 0, 2}, 1.0f)) << "follows a move";
    saw->SetTag("Untagged");
    EXPECT_FALSE(Physics::AnyTaggedNear("SawTrap", {0, 0, 2}, 1.0f)) << "follows a tag change";
    saw->SetTag("SawTrap");
    saw->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::AnyTaggedNear("SawTrap", {0, 0, 2}, 1.0f)) << "a collider switched off is gone";
}

// ---- which components hear a contact ----

struct EnterOnly : Component {
    int enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};
struct Stays : Component {
    int stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
};
struct StaysToo : Stays {};
class PrivateExit : public Component {
    void OnTriggerExit(Collider&) override {}
};
struct Ticks : Component {
    void Update() override {}
};

// Which callbacks a component type overrides is worked out at compile time, as one bit for each
// callback, and a type that overrides none gives 0. A mistake here stops the build, before a
// contact could go unheard at run time.
static_assert(HooksOf<Component>() == 0);
static_assert(HooksOf<EnterOnly>() == kTriggerEnterHook);
static_assert(HooksOf<StaysToo>() == kTriggerStayHook, "an override in a base between counts");
static_assert(HooksOf<PrivateExit>() == kTriggerExitHook, "an override it keeps private counts");
static_assert(HooksOf<Ticks>() == kUpdateHook);
// Bits combine for a type with several overrides. The collision-stay callback is not among them
// because ContactLog leaves it out.
static_assert(HooksOf<ContactLog>() ==
              (kTriggerEnterHook | kTriggerStayHook | kTriggerExitHook | kCollisionEnterHook | kCollisionExitHook));

TEST_F(PhysicsTest, AContactReachesTheComponentsThatHandleItOnTheColliderAndOnItsBodysObject) {
    GameObject* gate = Box("gate", {0, 0, 5}, {4, 4, 1}, /*trigger=*/true);
    auto* gateEnters = gate->AddComponent<EnterOnly>();
    // The runner's trigger on a child: its contacts reach the child's components and the body's.
    GameObject* runner = GameObject::Create("runner");
    auto* rb = runner->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // Sits on the body's object, above the collider, and inherits its override from Stays: two
    // reasons why it might be passed over.
    auto* bodyStays = runner->AddComponent<StaysToo>();
    GameObject* volume = GameObject::Create("volume");
    volume->transform().SetParent(&runner->transform());
    volume->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto* volumeLog = volume->AddComponent<ContactLog>();
    Steps(1);
    DriveThroughTheGate(*rb);
    EXPECT_EQ(gateEnters->enters, 1);
    EXPECT_EQ(volumeLog->enters, 1);
    EXPECT_EQ(volumeLog->exits, 1);
    EXPECT_GT(volumeLog->stays, 5);
    // The collider's object and the body's object hear the same steps, so their counts must be
    // equal and not merely similar.
    EXPECT_EQ(bodyStays->stays, volumeLog->stays);
}

TEST(PhysicsSystemCreatedLate, AdoptsTheCollidersAndBodiesAlreadyThere) {
    // Made without the fixture, so that objects can exist before there is a physics system.
    Engine engine;
    GameObject* wall = GameObject::Create("wall");
    wall->transform().SetPosition({0, 0, 5});
    wall->AddComponent<BoxCollider>();
    GameObject* ball = GameObject::Create("ball");
    ball->AddComponent<SphereCollider>();
    ball->AddComponent<Rigidbody>();
    // With no physics system a query reports no hit, although a collider stands in the ray's way.
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    auto& physics = engine.AddSystem<PhysicsSystem>();
    EXPECT_EQ(physics.colliderCount(), 2);
    EXPECT_EQ(physics.bodyCount(), 1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    // The ball at the origin comes before the wall at z = 5 on this ray, so a hit on the ball
    // shows that its position was taken over along with its shape.
    EXPECT_EQ(hit.collider->name(), "ball");
    EXPECT_EQ(hit.rigidbody, ball->GetComponent<Rigidbody>());
}

}  // namespace
