/*
 * Drives the camera controller in a loaded level and checks which state camera is active, how long
 * the blend lasts and what the view follows. The controller maps each state to a camera object and
 * a blend time; SetCam activates the one for the new state and hands its time to the brain, which
 * blends the main camera towards it. Tests start from the Home state that the loaded level leaves
 * behind. Only the last one steps the engine further, to let blends run out.
 */
#include <gtest/gtest.h>

#include "game/runners/Player.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"
#include "presentation/camera/CameraController.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "ui/UIMainManager.h"

using namespace Doll;

namespace {

class CameraRig : public DollTest::GameFlowFixture {
protected:
    void SetUp() override {
        GameFlowFixture::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use cam_
        // without checking it.
        ASSERT_TRUE(StepUntilLevelLoaded());
        cam_ = CameraController::Instance();
        ASSERT_NE(cam_, nullptr);
    }
    // at throws for a state without an entry, so a test that erased one must not ask for its
    // camera.
    Platform::GameObject* CamOf(CameraState state) { return cam_->caminfo.at(state).cam.Get(); }
    int ActiveStateCams() {
        // Counts map entries, not objects: a camera shared by two states would count twice while
        // active. Entries whose camera is gone are skipped.
        int active = 0;
        for (auto& [state, info] : cam_->caminfo)
            if (info.cam && info.cam->activeSelf()) ++active;
        return active;
    }
    CameraController* cam_ = nullptr;
};

TEST_F(CameraRig, EveryStateHasAPlacedCameraAndOnlyTheCurrentOneIsActive) {
    for (CameraState state : {CameraState::Home, CameraState::Running, CameraState::Cake, CameraState::Fall,
                              CameraState::End, CameraState::Review, CameraState::ReviewEnd}) {
        ASSERT_TRUE(cam_->caminfo.contains(state));
        ASSERT_NE(CamOf(state), nullptr);
        EXPECT_NE(CamOf(state)->GetComponent<Platform::VirtualCamera>(), nullptr);
        EXPECT_GT(cam_->caminfo.at(state).time, 0.0f);
    }
    EXPECT_EQ(cam_->curState, CameraState::Home);
    EXPECT_TRUE(CamOf(CameraState::Home)->activeSelf());
    EXPECT_EQ(ActiveStateCams(), 1);
    EXPECT_EQ(Platform::VirtualCamera::Live(), CamOf(CameraState::Home)->GetComponent<Platform::VirtualCamera>());
    for (CameraState state : {CameraState::Cake, CameraState::Fall, CameraState::Review, CameraState::End}) {
        cam_->SetCam(state);
        EXPECT_EQ(cam_->curState, state);
        EXPECT_TRUE(CamOf(state)->activeSelf());
        EXPECT_EQ(ActiveStateCams(), 1);
        // The blend time belongs to the state being entered, not the one being left.
        EXPECT_FLOAT_EQ(cam_->_brain->defaultBlend.time, cam_->caminfo.at(state).time);
    }
}

TEST_F(CameraRig, AStateWithoutAnEntryChangesNothing) {
    // With the entry gone, SetCam must leave before touching anything; otherwise Home would be
    // switched off with no camera to take its place.
    cam_->caminfo.erase(CameraState::Fall);
    cam_->SetCam(CameraState::Fall);
    EXPECT_EQ(cam_->curState, CameraState::Home);
    EXPECT_TRUE(CamOf(CameraState::Home)->activeSelf());
}

TEST_F(CameraRig, SwitchingToTheCurrentStateReactivatesItsCameraWithItsBlendTime) {
    // 9 s is a marker value that the switch has to overwrite with Home's own time.
    cam_->_brain->SetDefaultBlendTime(9.0f);
    const auto* vcam = CamOf(CameraState::Home)->GetComponent<Platform::VirtualCamera>();
    const uint64_t before = vcam->activationSequence();
    cam_->SetCam(CameraState::Home);
    EXPECT_TRUE(CamOf(CameraState::Home)->activeSelf());
    // The camera was active before and after, so activeSelf alone cannot show a restart. A higher
    // sequence number can, as it proves a new activation.
    EXPECT_GT(vcam->activationSequence(), before);
    EXPECT_FLOAT_EQ(cam_->_brain->defaultBlend.time, cam_->caminfo.at(CameraState::Home).time);
}

TEST_F(CameraRig, TheRunningVariantSwapsAtOnceWhileRunningAndOtherwiseAtTheNextSwitch) {
    Platform::GameObject* normal = cam_->normalRunningCam.Get();
    Platform::GameObject* marketing = cam_->marketingCam.Get();
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(marketing, nullptr);
    EXPECT_EQ(CamOf(CameraState::Running), normal);  // cameraType 0
    cam_->SetRunningCam(true);
    EXPECT_EQ(CamOf(CameraState::Running), marketing);
    // Home is still the current state, so the swap changes only the Running entry; the new camera
    // stays off until SetCam(Running).
    EXPECT_FALSE(marketing->activeSelf());
    cam_->SetCam(CameraState::Running);
    EXPECT_TRUE(marketing->activeSelf());
    // Now Running is the current state, so the swap must also pass the active flag from one camera
    // to the other without a further SetCam.
    cam_->SetRunningCam(false);
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(marketing->activeSelf());
    EXPECT_EQ(cam_->camcurrent()->cam.Get(), normal);
}

TEST_F(CameraRig, HomeThenRunningThenEndBlendAndFollowThePlayer) {
    Platform::Camera* main = Platform::Camera::main();
    ASSERT_NE(main, nullptr);
    // The run starts as the home screen's play button starts it.
    Game().Play();
    GameController::SetJoystickEnabled(true);
    Step();
    EXPECT_EQ(cam_->curState, CameraState::Running);
    Player& player = *Game().player;
    EXPECT_EQ(cam_->followTarget(), &player.transform());
    auto* running = CamOf(CameraState::Running)->GetComponent<Platform::VirtualCamera>();
    EXPECT_EQ(running->follow(), &player.transform());
    EXPECT_EQ(CamOf(CameraState::End)->GetComponent<Platform::VirtualCamera>()->follow(), &player.transform());
    EXPECT_TRUE(cam_->_brain->IsBlending());
    // Turns the blend time into frames at 60 a second, with five to spare because the cast cuts
    // off fractions. A blend of 1.5 s would give 90 + 5 = 95 steps.
    Step(static_cast<int>(cam_->caminfo.at(CameraState::Running).time * 60.0f) + 5);
    EXPECT_FALSE(cam_->_brain->IsBlending());
    // The view sits at the running offset from the runner, wherever the runner is.
    player.transform().SetPosition({1.0f, 0.05f, 20.0f});
    // The follow camera and then the main camera need engine steps to catch up with the moved
    // player.
    Step(2);
    const glm::vec3 expected = player.transform().position() + running->followOffset;
    EXPECT_NEAR(glm::distance(main->transform().position(), expected), 0.0f, 0.3f);
    cam_->SetCam(CameraState::End);
    EXPECT_TRUE(cam_->_brain->IsBlending() || cam_->_brain->ActiveVirtualCamera() != nullptr);
    Step(static_cast<int>(cam_->caminfo.at(CameraState::End).time * 60.0f) + 5);
    EXPECT_EQ(cam_->_brain->ActiveVirtualCamera(), CamOf(CameraState::End)->GetComponent<Platform::VirtualCamera>());
}

}  // namespace
