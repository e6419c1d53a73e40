/*
 * Checks how a CameraBrain moves the main camera among VirtualCamera objects: which one is live,
 * how a switch cuts or blends, and how following and looking at a target place the view. The
 * fixture puts a Camera and a brain on one object, and each test adds virtual cameras, advances
 * frames with Step or StepSeconds and reads the brain's transform. Creation order matters, because
 * between equal priorities the camera activated last wins.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

using Platform::GameObject;
using Platform::VirtualCamera;

namespace {

class RenderCameraRig : public DollTest::EngineFixture {
protected:
    RenderCameraRig() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->AddComponent<Platform::Camera>();
        brain = cam->AddComponent<Platform::CameraBrain>();
    }
    VirtualCamera* Virtual(const char* name, glm::vec3 position, int priority = 10, bool active = true) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(position);
        auto* v = g->AddComponent<VirtualCamera>();
        v->priority = priority;
        // Set last, once the component and its priority are in place.
        g->SetActive(active);
        return v;
    }
    glm::vec3 CameraPosition() const { return brain->transform().position(); }

    Platform::CameraBrain* brain;
};

TEST_F(RenderCameraRig, LiveIsTheHighestPriorityThenTheMostRecentlyActivated) {
    VirtualCamera* a = Virtual("a", {0, 0, 0}, 10);
    VirtualCamera* b = Virtual("b", {1, 0, 0}, 10);
    VirtualCamera* low = Virtual("low", {2, 0, 0}, 5);
    Step();
    // a and b tie at 10 and b came later, while low has only 5.
    EXPECT_EQ(VirtualCamera::Live(), b);
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);  // re-activated: now the most recent
    EXPECT_EQ(VirtualCamera::Live(), a);
    // Priority outranks recency: 20 beats the 10 of a, although a was activated last. No Step is
    // needed, as Live answers for the current state.
    low->priority = 20;
    EXPECT_EQ(VirtualCamera::Live(), low);
    low->gameObject()->SetActive(false);
    // With low inactive, a would win the tie as the more recent one. This call puts b ahead
    // without switching it off and on.
    b->MoveToTopOfPrioritySubqueue();
    EXPECT_EQ(VirtualCamera::Live(), b);
}

TEST_F(RenderCameraRig, FirstCameraCutsAndASwitchBlendsOverTheDefaultBlendTimeWithEasing) {
    Virtual("home", {0, 0, 0});
    Step();
    EXPECT_EQ(CameraPosition(), glm::vec3(0, 0, 0)) << "nothing to blend from at start";
    brain->SetDefaultBlendTime(1.0f);
    Virtual("run", {10, 0, 0});
    StepSeconds(0.25f);
    const float quarter = CameraPosition().x;
    StepSeconds(0.25f);
    const float half = CameraPosition().x;
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_GT(quarter, 0.0f);
    // At a constant speed the camera would have covered 2.5 of the 10 units after 0.25 s of a 1 s
    // blend.
    EXPECT_LT(quarter, 2.5f) << "eased: slow at the start";
    // Half the time gives half the way when the easing is symmetric; the tolerance leaves room for
    // about a frame of difference.
    EXPECT_NEAR(half, 5.0f, 0.4f);
    // This brings the total to 1.1 s, past the 1 s blend.
    StepSeconds(0.6f);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_NEAR(CameraPosition().x, 10.0f, 1e-4f);
}

TEST_F(RenderCameraRig, CutStyleAndZeroTimeSwitchAtOnce) {
    Virtual("home", {0, 0, 0});
    Step();
    // The cut carries a time of 2 s, which must have no effect, and the eased blend has no time to
    // run in.
    for (auto blend : {Platform::CameraBlend{Platform::BlendStyle::Cut, 2.0f},
                       Platform::CameraBlend{Platform::BlendStyle::EaseInOut, 0.0f}}) {
        brain->defaultBlend = blend;
        // Each pass aims 5 units beyond the present position, so x goes to 5 and then to 10. The
        // new camera ties on priority with the older ones and wins as the latest.
        const float x = CameraPosition().x + 5.0f;
        Virtual("next", {x, 0, 0});
        Step();
        EXPECT_NEAR(CameraPosition().x, x, 1e-4f);
    }
}

TEST_F(RenderCameraRig, FollowKeepsTheOffsetAndLookAtTurnsToTheTarget) {
    GameObject* runner = GameObject::Create("runner");
    GameObject* ahead = GameObject::Create("ahead");
    VirtualCamera* v = Virtual("follow", {0, 0, 0});
    v->SetFollow(&runner->transform());
    v->followOffset = {0, 5, -8};
    v->SetLookAt(&ahead->transform());
    v->lookAtOffset = {0, 0, 0};
    // For z = 7 the runner is at (1, 0, 7), so the camera belongs at (1, 5, -1) and looks towards
    // (1, 0, 17).
    for (float z : {0.0f, 7.0f, 20.0f}) {
        runner->transform().SetPosition({1, 0, z});
        ahead->transform().SetPosition({1, 0, z + 10});
        Step();
        EXPECT_LT(glm::distance(CameraPosition(), glm::vec3(1, 5, z - 8)), 1e-4f);
        const glm::vec3 toTarget = glm::normalize(glm::vec3(1, 0, z + 10) - CameraPosition());
        // A dot product of 0.9999 between unit vectors allows an error of about 0.8 degrees.
        EXPECT_GT(glm::dot(brain->transform().forward(), toTarget), 0.9999f);
    }
}

TEST_F(RenderCameraRig, DampedFollowClosesTheGapGraduallyButSnapsWhenActivated) {
    GameObject* runner = GameObject::Create("runner");
    VirtualCamera* v = Virtual("follow", {0, 0, 0});
    v->SetFollow(&runner->transform());
    v->followOffset = {0, 0, 0};
    v->followDamping = 0.5f;
    Step();
    EXPECT_EQ(CameraPosition(), glm::vec3(0.0f));
    runner->transform().SetPosition({0, 0, 10});
    Step();
    EXPECT_GT(CameraPosition().z, 0.0f);
    // One frame may close only part of the 10 unit gap; a follow that ignored the damping would
    // already be at 10.
    EXPECT_LT(CameraPosition().z, 2.0f);
    // Three seconds are six times the damping value, enough to come within 0.05 of the runner.
    StepSeconds(3.0f);
    EXPECT_NEAR(CameraPosition().z, 10.0f, 0.05f);
}

}  // namespace
