#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;

namespace {


// A runner-like controller: idle and run loops, a jump from any state that lands back in idle.
std::shared_ptr<AnimatorController> RunnerController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Runner";
    c->AddParameter("Run", AnimatorParameterType::Bool)
        .AddParameter("Jump", AnimatorParameterType::Trigger)
        .AddParameter("Speed", AnimatorParameterType::Float, 1.0f)
        .AddParameter("Lane", AnimatorParameterType::Int);
    c->AddClip("Idle", 1.0f, true).RotationKey("ArmL", 0.0f, {0, 0, 0}).RotationKey("ArmL", 0.5f, {0, 0, 10}).RotationKey("ArmL", 1.0f, {0, 0, 0});
    c->AddClip("Run", 0.5f, true)
        .RotationKey("ArmL", 0.0f, {0, 0, -40})
        .RotationKey("ArmL", 0.25f, {0, 0, 40})
        .RotationKey("ArmL", 0.5f, {0, 0, -40})
        .Event("Step", 0.75f);
    c->AddClip("Jump", 0.8f, false)
        .PositionKey("Body", 0.0f, {0, 0, 0})
        .PositionKey("Body", 0.4f, {0, 1, 0})
        .PositionKey("Body", 0.8f, {0, 0, 0})
        .Event("TakeOff", 0.0f)
        .Event("Land", 1.0f);
    c->AddState("Idle", "Idle");
    c->AddState("Run", "Run");
    c->AddState("Jump", "Jump");
    c->defaultState = "Idle";
    c->AddTransition("Idle", "Run", 0.0f).When("Run");
    c->AddTransition("Run", "Idle", 0.2f).When("Run", AnimatorConditionMode::IfNot);
    c->AddTransition("Jump", "Idle", 0.0f).ExitTime(1.0f);
    c->AddAnyStateTransition("Jump", 0.0f).When("Jump", AnimatorConditionMode::If);
    return c;
}

// Two held poses of the arm: down (0°) and up (90° about z).
std::shared_ptr<AnimatorController> ArmController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddClip("Down", 1.0f, true).RotationKey("ArmL", 0.0f, {0, 0, 0});
    c->AddClip("Up", 1.0f, true).RotationKey("ArmL", 0.0f, {0, 0, 90});
    c->AddState("Down", "Down");
    c->AddState("Up", "Up");
    return c;
}

std::vector<std::string> g_heard;

// Hears the animation events of its object by name.
struct EventLog : Component, AnimationEventReceiver {
    std::vector<std::string> events;
    void OnAnimationEvent(const AnimationEvent& e) override {
        events.push_back(e.functionName);
        g_heard.push_back(e.functionName);
    }
};

class AnimatorTest : public DollTest::EngineFixture {
protected:
    AnimatorTest() { engine().AddSystem<AnimationSystem>(); }

    // root / Body / ArmL
    GameObject* Rig() {
        GameObject* root = GameObject::Create("Runner");
        GameObject* body = GameObject::Create("Body");
        body->transform().SetParent(&root->transform(), false);
        GameObject* arm = GameObject::Create("ArmL");
        arm->transform().SetParent(&body->transform(), false);
        arm->transform().SetLocalPosition({0.3f, 1.2f, 0});
        return root;
    }
    static float ArmZ(GameObject* root) {
        float z = root->transform().Find("Body/ArmL")->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    static float BodyY(GameObject* root) { return root->transform().Find("Body")->localPosition().y; }
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }
};

TEST_F(AnimatorTest, AControllerRunsThroughItsTransitionsAndEvents) {
    GameObject* root = Rig();
    auto* log = root->AddComponent<EventLog>();
    auto* anim = root->AddComponent<Animator>();
    anim->SetController(RunnerController());
    EXPECT_EQ(anim->GetCurrentStateName(), "Idle");
    Run(0.5f);
    EXPECT_TRUE(anim->IsName("Idle"));
    EXPECT_NEAR(ArmZ(root), 10.0f, 0.5f);  // the idle sway at its top

    anim->SetBool("Run", true);
    Step(1, kFrame);
    EXPECT_TRUE(anim->IsName("Run"));
    Run(0.25f);
    EXPECT_NEAR(ArmZ(root), 40.0f, 1.0f);  // half of the run loop: the arm's forward swing
    log->events.clear();
    Run(1.0f);  // two loops: two steps
    EXPECT_EQ(log->events, (std::vector<std::string>{"Step", "Step"}));

    // The trigger fires the any-state jump once and is used up.
    log->events.clear();
    anim->SetTrigger("Jump");
    Step(1, kFrame);
    EXPECT_TRUE(anim->IsName("Jump"));
    EXPECT_FALSE(anim->GetBool("Jump"));
    EXPECT_EQ(log->events, (std::vector<std::string>{"TakeOff"}));
    Run(0.4f - kFrame);
    EXPECT_NEAR(BodyY(root), 1.0f, 0.05f);
    Run(0.45f);  // lands: the event at the end, then idle by exit time
    EXPECT_EQ(log->events, (std::vector<std::string>{"TakeOff", "Land"}));
    EXPECT_TRUE(anim->IsName("Idle") || anim->IsName("Run"));
    // Run is still true: idle goes straight back to running.
    Step(1, kFrame);
    EXPECT_TRUE(anim->IsName("Run"));
    EXPECT_NEAR(BodyY(root), 0.0f, 1e-4f);  // the jump's channel returns to its bind pose

    // Run off: a 0.2 s cross-fade back to idle.
    anim->SetBool("Run", false);
    Step(1, kFrame);
    EXPECT_TRUE(anim->IsInTransition());
    EXPECT_TRUE(anim->IsName("Run"));
    EXPECT_EQ(anim->GetNextAnimatorStateInfo().name, "Idle");
    Run(0.25f);
    EXPECT_FALSE(anim->IsInTransition());
    EXPECT_TRUE(anim->IsName("Idle"));
}

TEST_F(AnimatorTest, CrossFadeBlendsThePoses) {
    auto c = ArmController();
    GameObject* root = Rig();
    auto* anim = root->AddComponent<Animator>();
    anim->SetController(c);
    Step(2, kFrame);
    EXPECT_NEAR(ArmZ(root), 0.0f, 1e-3f);
    anim->CrossFade("Up", 0.5f);
    Run(0.25f);
    EXPECT_NEAR(ArmZ(root), 45.0f, 1.0f);
    Run(0.3f);
    EXPECT_NEAR(ArmZ(root), 90.0f, 1e-2f);
    EXPECT_TRUE(anim->IsName("Up"));
    // Play jumps at once, from the start or a given time.
    anim->Play("Down");
    Step(1, kFrame);
    EXPECT_NEAR(ArmZ(root), 0.0f, 1e-3f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, kFrame, 1e-4f);
    anim->Play("Up", 0, 0.5f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-5f);
}

// Bones are posed when a pose under the animator is first read or written, with the pose of the update
// that advanced it: what was played since, what was cached below, what was written over them and what
// goes with the animator all see what eager posing would have shown.
TEST_F(AnimatorTest, HeldPosesAreTheUpdatesWhenFirstReadOrWritten) {
    auto c = ArmController();
    GameObject* root = Rig();
    Transform& arm = *root->transform().Find("Body/ArmL");
    GameObject* hand = GameObject::Create("Hand");
    hand->transform().SetParent(&arm, false);
    hand->transform().SetLocalPosition({1, 0, 0});
    auto* anim = root->AddComponent<Animator>();
    anim->SetController(c);
    Step(1, kFrame);
    const glm::vec3 down = hand->transform().position();  // cached below the arm
    EXPECT_NEAR(down.x, 1.3f, 1e-4f);

    // Up is played and updated; Down is played after the update: the arm reads Up.
    anim->Play("Up");
    Step(1, kFrame);
    anim->Play("Down");
    const glm::vec3 up = hand->transform().position();
    EXPECT_NEAR(up.x, 0.3f, 1e-4f);
    EXPECT_NEAR(up.y, 2.2f, 1e-4f);
    EXPECT_NEAR(ArmZ(root), 90.0f, 1e-2f);

    // A write after the update (a rule aiming the arm) is not undone by a later read.
    Step(1, kFrame);  // Down
    arm.SetLocalRotation(Transform::Euler({0, 0, 45}));
    EXPECT_NEAR(root->transform().Find("Body")->position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(ArmZ(root), 45.0f, 1e-2f);

    // A branch attached under a held arm is held with it.
    anim->Play("Up");
    Step(1, kFrame);
    GameObject* ring = GameObject::Create("Ring");
    ring->transform().SetParent(&hand->transform(), false);
    EXPECT_NEAR(ring->transform().position().x, 0.3f, 1e-4f);

    // An animator going away leaves its last update's pose, and reads after it find no holder.
    Step(1, kFrame);
    anim->Play("Down");
    Step(1, kFrame);
    DestroyImmediate(anim);
    EXPECT_NEAR(ArmZ(root), 0.0f, 1e-2f);
    EXPECT_NEAR(ring->transform().position().x, 1.3f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedTimeScaleAndUnscaledMode) {
    GameObject* root = Rig();
    auto* anim = root->AddComponent<Animator>();
    anim->SetController(RunnerController());
    anim->SetBool("Run", true);
    anim->Play("Run");
    anim->SetSpeed(0.5f);
    Run(0.5f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3f);  // 0.25 s of a 0.5 s clip
    anim->SetSpeed(1.0f);
    Time::SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-3f);  // frozen
    anim->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Run(0.25f);
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f, 1e-3f);
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("Jump"), 0.8f);
    EXPECT_FLOAT_EQ(anim->GetClipLength("Nope"), 0.0f);
}

TEST_F(AnimatorTest, ParametersByNameAndHashAndMissingOnes) {
    GameObject* root = Rig();
    auto* anim = root->AddComponent<Animator>();
    anim->SetController(RunnerController());
    const int run = Animator::StringToHash("Run");
    EXPECT_EQ(run, Animator::StringToHash("Run"));
    EXPECT_NE(run, Animator::StringToHash("run"));
    anim->SetBool(run, true);
    EXPECT_TRUE(anim->GetBool("Run"));
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 1.0f);  // its default
    anim->SetFloat(Animator::StringToHash("Speed"), 2.5f);
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 2.5f);
    anim->SetInteger("Lane", 3);
    EXPECT_EQ(anim->GetInteger("Lane"), 3);
    anim->SetTrigger("Jump");
    anim->ResetTrigger("Jump");
    Step(1, kFrame);
    EXPECT_FALSE(anim->IsName("Jump"));
    const LogLevel filter = Log::Filter();  // other suites may have left the log at errors only
    Log::SetFilter(LogLevel::Info);
    LogCapture capture;
    anim->SetBool("Missing", true);
    anim->SetBool("Missing", true);
    anim->Play("NoSuchState");
    EXPECT_EQ(capture.Count("Parameter 'Missing' does not exist"), 1);
    EXPECT_TRUE(capture.Contains("NoSuchState"));
    EXPECT_FALSE(anim->GetBool("Missing"));
    Log::SetFilter(filter);
}

TEST_F(AnimatorTest, EventsReachHandlersAndReceiversAndSurviveDestruction) {
    auto c = std::make_shared<AnimatorController>();
    c->AddClip("Hammer", 1.0f, false).Event("Smash", 0.5f).Event("Done", 1.0f);
    c->AddState("Hammer", "Hammer");
    GameObject* root = Rig();
    auto* log = root->AddComponent<EventLog>();
    auto* anim = root->AddComponent<Animator>();
    anim->SetController(c);
    int smashes = 0;
    const int id = anim->AddEventHandler("Smash", [&](const AnimationEvent& e) {
        ++smashes;
        EXPECT_FLOAT_EQ(e.normalizedTime, 0.5f);
        Destroy(root);  // deferred: the rest of this frame still runs
    });
    g_heard.clear();
    (void)log;
    Run(0.6f);
    EXPECT_EQ(smashes, 1);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"Smash"}));  // the receiver too, before the end-of-frame destroy
    // An immediate destroy from inside an event stops the animator cleanly.
    GameObject* other = Rig();
    auto* a2 = other->AddComponent<Animator>();
    a2->SetController(c);
    a2->AddEventHandler("Smash", [&](const AnimationEvent&) { DestroyImmediate(other); });
    Run(1.0f);
    EXPECT_EQ(engine().FindSystem<AnimationSystem>()->animatorCount(), 0);
    (void)id;
}

TEST_F(AnimatorTest, ReactivationRestartsInTheDefaultState) {
    GameObject* root = Rig();
    auto* anim = root->AddComponent<Animator>();
    anim->SetController(RunnerController());
    anim->SetBool("Run", true);
    Step(2, kFrame);
    EXPECT_TRUE(anim->IsName("Run"));
    root->SetActive(false);
    Run(1.0f);
    root->SetActive(true);
    EXPECT_TRUE(anim->IsName("Idle"));
    EXPECT_TRUE(anim->GetBool("Run"));  // parameters are kept
    Step(1, kFrame);
    EXPECT_TRUE(anim->IsName("Run"));
    anim->SetKeepAnimatorStateOnDisable(true);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(anim->IsName("Run"));
}

TEST_F(AnimatorTest, ControllersLoadFromJsonAndBadOnesNameTheField) {
    const char* text = R"({
        // the doll's head: looks back on a trigger
        "name": "Doll", "defaultState": "Away",
        "parameters": [ {"name": "Look", "type": "trigger"}, {"name": "Angry", "type": "bool", "default": true} ],
        "clips": [
            {"name": "Away", "loop": true, "tracks": [ {"bone": "Head", "rotation": [[0, 0, 180, 0], [1, 0, 180, 0]]} ]},
            {"name": "Look", "length": 0.5, "tracks": [ {"bone": "Head", "rotation": [[0, 0, 180, 0], [0.5, 0, 0, 0]]} ],
             "events": [ {"name": "Seen", "time": 1.0} ]}
        ],
        "states": [
            {"name": "Away", "clip": "Away", "transitions": [ {"to": "Looking", "conditions": [{"parameter": "Look"}], "duration": 0} ]},
            {"name": "Looking", "clip": "Look", "speed": 2}
        ]
    })";
    const auto json = TryParseJson(text);
    ASSERT_TRUE(json);
    auto c = std::make_shared<AnimatorController>(AnimatorController::FromJson(*json, "doll.json"));
    EXPECT_EQ(c->name, "Doll");
    ASSERT_NE(c->FindClip("Away"), nullptr);
    EXPECT_FLOAT_EQ(c->FindClip("Away")->length, 1.0f);  // from its last key
    GameObject* doll = GameObject::Create("Doll");
    GameObject* head = GameObject::Create("Head");
    head->transform().SetParent(&doll->transform(), false);
    auto* anim = doll->AddComponent<Animator>();
    anim->SetController(c);
    bool seen = false;
    anim->AddEventHandler("Seen", [&](const AnimationEvent&) { seen = true; });
    EXPECT_TRUE(anim->GetBool("Angry"));
    Step(2, kFrame);
    EXPECT_NEAR(head->transform().localEulerAngles().y, 180.0f, 1e-2f);
    anim->SetTrigger("Look");
    Run(0.3f);  // speed 2: the 0.5 s turn takes 0.25 s
    EXPECT_TRUE(seen);
    EXPECT_NEAR(head->transform().localEulerAngles().y, 0.0f, 1e-2f);

    auto parse = [](const char* bad) { return *TryParseJson(bad); };
    EXPECT_THROW(AnimatorController::FromJson(parse(R"({"states": [{"clip": "X"}]})"), "bad.json"), JsonFileError);
    try {
        AnimatorController::FromJson(parse(R"({"parameters": [{"name": "A", "type": "colour"}], "states": [{"name": "S"}]})"),
                                     "bad.json");
        FAIL();
    } catch (const JsonFileError& e) {
        EXPECT_NE(std::string(e.what()).find("bad.json: parameters[0].type"), std::string::npos) << e.what();
    }
    try {
        AnimatorController::FromJson(parse(R"({"states": [{"name": "S", "transitions": [{"to": "Nowhere"}]}]})"), "bad.json");
        FAIL();
    } catch (const JsonFileError& e) {
        EXPECT_NE(std::string(e.what()).find("unknown state 'Nowhere'"), std::string::npos) << e.what();
    }
}

}  // namespace
