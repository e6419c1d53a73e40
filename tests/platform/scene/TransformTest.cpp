/*
 * Checks the transform maths and the parent links between objects: which way Euler angles turn the
 * axes, how a parent's position, rotation and scale act on its child, and how cycles, paths and
 * ancestor moves are handled. Expected vectors are written out by hand and compared with a small
 * tolerance.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "tests/support/EngineFixture.h"

using namespace Platform;

namespace {

class TransformTest : public DollTest::EngineFixture {};

// Each component may differ by up to 1e-4, which absorbs the rounding of the rotation maths.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f)))
        << what << ": (" << a.x << "," << a.y << "," << a.z << ") vs (" << b.x << "," << b.y << "," << b.z << ")";
}

TEST_F(TransformTest, EulerAnglesTurnTheAxesTheEngineWay) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
        glm::vec3 right;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},   // yaw right: forward turns to +x
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}},   // pitch down
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}},    // roll
        {{0, 180, 0}, {0, 0, -1}, {-1, 0, 0}},
    };
    GameObject* o = GameObject::Create("o");
    for (const Case& c : cases) {
        o->transform().SetEulerAngles(c.euler);
        ExpectNear(o->transform().forward(), c.forward, "forward");
        ExpectNear(o->transform().right(), c.right, "right");
        // Angles read back give the same rotation.
        const glm::quat back = Transform::Euler(o->transform().eulerAngles());
        // A quaternion and its negative are the same rotation, so the dot product may come out as
        // 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(back, o->transform().rotation())), 1.0f, 1e-4f);
    }
}

TEST_F(TransformTest, ParentingComposesAndWorldPositionStays) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    child->transform().SetPosition({10, 0, 5});
    child->transform().SetParent(&parent->transform());
    ExpectNear(child->transform().position(), {10, 0, 5}, "world position kept");
    // The child lies (0, 0, 5) from the parent. The parent's yaw of 90 points its right axis along
    // -z, so that is -5 along local x, and the scale of 2 halves it to -2.5.
    ExpectNear(child->transform().localPosition(), {-2.5f, 0, 0}, "local in parent space");
    parent->transform().SetPosition({0, 0, 0});
    ExpectNear(child->transform().position(), {0, 0, 5}, "moves with the parent");
    // The scale makes the point (0, 0, 2), and the yaw then turns +z to +x.
    ExpectNear(parent->transform().TransformPoint({0, 0, 1}), {2, 0, 0}, "TransformPoint");
    ExpectNear(parent->transform().InverseTransformPoint({2, 0, 0}), {0, 0, 1}, "InverseTransformPoint");

    // With false the local position stays and becomes the world position, so the child jumps.
    child->transform().SetParent(nullptr, false);
    ExpectNear(child->transform().position(), {-2.5f, 0, 0}, "local values kept when asked");
}

TEST_F(TransformTest, ParentingRefusesCyclesAndFindsByPath) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    b->transform().SetParent(&a->transform());
    c->transform().SetParent(&b->transform());
    // c is below a, so this would close a loop; the call is refused and a stays a root.
    a->transform().SetParent(&c->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(a->transform().Find("b/c"), &c->transform());
    // Each part of a path names a direct child, so a grandchild is not found by its name alone.
    EXPECT_EQ(a->transform().Find("c"), nullptr);
}

TEST_F(TransformTest, LookAtAndVersionOnAncestorMove) {
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c");
    c->transform().SetParent(&p->transform());
    c->transform().LookAt({0, 0, -5});
    ExpectNear(c->transform().forward(), {0, 0, -1}, "look back");
    const auto version = c->transform().worldVersion();
    p->transform().SetPosition({1, 0, 0});
    // The child's version rises although just its parent moved, so comparing versions also reveals
    // moves further up.
    EXPECT_GT(c->transform().worldVersion(), version);
}

}  // namespace
