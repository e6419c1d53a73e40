#include <gtest/gtest.h>

#include "tests/platform/demo/DemoScene.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;

namespace {


class DemoSceneTest : public DollTest::EngineFixture {
protected:
    DemoSceneTest() {
        DollTest::AddSimulationSystems(engine());
        script_ = &engine().FindSystem<InputSystem>()->UseScriptedInput();
    }
    ScriptedInput* script_ = nullptr;
};

TEST_F(DemoSceneTest, TheRunnerFollowsTheJoystickThroughScriptedInput) {
    DollDemo::DemoScene scene = DollDemo::DemoScene::Build();
    Transform& runner = scene.runner->transform();
    StepSeconds(0.5f, kFrame);  // settles on the ground
    const glm::vec3 start = runner.position();
    EXPECT_NEAR(start.y, 0.0f, 0.02f);

    // A finger drag: from the middle of the screen, 60 px up (joystick radius 75 px on 960) = 0.8 up.
    script_->TouchDown(0, {270, 200});
    StepSeconds(0.1f, kFrame);
    script_->TouchMove(0, {270, 260});
    StepSeconds(1.0f, kFrame);
    EXPECT_TRUE(scene.joystick->held());
    EXPECT_NEAR(scene.joystick->Vertical(), 0.8f, 1e-4f);
    const float z1 = runner.position().z;
    EXPECT_NEAR(z1 - start.z, 0.8f * 5.0f * 1.0f, 0.3f);
    script_->TouchUp(0);
    StepSeconds(0.5f, kFrame);
    EXPECT_FALSE(scene.joystick->held());
    EXPECT_NEAR(runner.position().z, z1, 0.15f);  // stopped

    // A scripted joystick value: one second to the right.
    script_->HoldJoystick({1.0f, 0.0f}, 0.0f, 1.0f);
    StepSeconds(1.2f, kFrame);
    EXPECT_NEAR(runner.position().x - start.x, 5.0f, 0.3f);
    EXPECT_NEAR(runner.position().y, 0.0f, 0.02f);
    // Disabled joystick: nothing moves it.
    scene.joystick->Disable();
    script_->SetJoystick({0.0f, 1.0f});
    const glm::vec3 before = runner.position();
    StepSeconds(0.5f, kFrame);
    EXPECT_NEAR(glm::length(runner.position() - before), 0.0f, 0.05f);
}

TEST_F(DemoSceneTest, TheCrowdRunsCollidesAndEveryoneEntersTheGateOnce) {
    DollDemo::DemoScene scene = DollDemo::DemoScene::Build();
    StepSeconds(16.0f, kFrame);  // the slowest (3 m/s) from z = 0 are well past z = 40
    int bumps = 0;
    for (GameObject* npc : scene.crowd) {
        const glm::vec3 p = npc->transform().position();
        EXPECT_GT(p.z, 41.0f) << npc->name();
        EXPECT_GT(p.y, -0.05f) << npc->name() << " went through the ground";
        EXPECT_LT(std::abs(p.x), 6.0f) << npc->name() << " went through a wall";
        bumps += npc->GetComponent<DollDemo::CrowdRunner>()->bumps;
    }
    EXPECT_GT(bumps, 0);  // the fast rows ran into the slow ones
    EXPECT_EQ(scene.gate->entries, 50);
    EXPECT_EQ(scene.gate->exits, 50);
}

TEST_F(DemoSceneTest, TheRayFanSeesTheCrowdButNotBehindTheWalls) {
    DollDemo::DemoScene scene = DollDemo::DemoScene::Build();
    Step(1, kFrame);
    ASSERT_EQ(scene.fan->points.size(), 901u);
    // The crowd is 46..60 m away at the start: out of the 50 m reach for most rays; the walls are hit.
    const int farRunnerHits = scene.fan->runnerHits;
    StepSeconds(6.0f, kFrame);  // the crowd comes closer
    EXPECT_GT(scene.fan->runnerHits, farRunnerHits);
    EXPECT_GT(scene.fan->hits, 0);
    for (const glm::vec3& p : scene.fan->points) {
        EXPECT_LE(std::abs(p.x), 6.0f + 1e-3f);  // stopped by the walls' inner faces at |x| = 6
        EXPECT_LE(glm::distance(p, glm::vec3(0, 0.9f, 60)), 50.0f + 1e-3f);
    }
}

}  // namespace
