/*
 * Checks the time-driven processes that move, scale and fade objects. They are launched on a
 * ProcessManager that is fed explicit frame lengths, so the values expected after a frame can be
 * worked out by hand. The fixture owns the manager; RunToEnd drives it until its list is empty,
 * while tests that look at states in between call UpdateProcesses themselves. The recurring rules
 * are exact end values, delays that pass before anything changes, and cancellation without a
 * completion callback when the target is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "core/pool/MemoryPool.h"
#include "core/process/FadeProcess.h"
#include "core/process/LinearInterpolateProcess.h"
#include "core/process/MoveAtSpeedProcess.h"
#include "core/process/ProcessManager.h"
#include "core/process/SpriteFadeProcess.h"
#include "core/process/TimedProcess.h"
#include "core/process/Vector3InterpolateProcess.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;
using namespace Tamsort::Core::Runtime;

namespace {

// Stands in for a UI graphic or sprite renderer.
class Tinted : public Component {
public:
    glm::vec4 color() const { return color_; }
    void SetColor(const glm::vec4& c) { color_ = c; }
    // Four different values, so that a fade touching the wrong channel shows up.
    glm::vec4 color_{0.2f, 0.4f, 0.6f, 0.5f};
};

class CoreInterpolationTest : public DollTest::EngineFixture {
protected:
    // Runs the manager with frames of dt until the process leaves it (or a frame limit).
    int RunToEnd(const std::shared_ptr<Process>& process, float dt, int maxFrames = 1000) {
        // The loop watches the manager's whole list, so nothing else may be running on it. The
        // returned count includes the frame in which the process leaves, and the frame limit keeps
        // an endless process from hanging the test.
        manager.LaunchProcess(process);
        int frames = 0;
        while (!manager.Processes().empty() && frames < maxFrames) {
            manager.UpdateProcesses(dt);
            ++frames;
        }
        return frames;
    }
    ProcessManager manager;
};

// One second from 10 to 20 in frames of 0.25 s adds 2.5 a frame. The start value 10 is not seen,
// because the clock has already advanced when TimeUpdated() first runs.
TEST_F(CoreInterpolationTest, TimedValuesMoveLinearlyAndEndExactly) {
    struct Probe : InterpolateProcess {
        using InterpolateProcess::InterpolateProcess;
        std::vector<float> seen;
        void TimeUpdated() override { seen.push_back(CurrentValue()); }
    };
    auto probe = std::make_shared<Probe>(1.0f, 10.0f, 20.0f);
    EXPECT_EQ(RunToEnd(probe, 0.25f), 4);
    // Exact comparison of floats works here because 0.25 and all the expected values have exact
    // binary forms.
    EXPECT_EQ(probe->seen, (std::vector<float>{12.5f, 15.0f, 17.5f, 20.0f}));

    auto instant = std::make_shared<Probe>(0.0f, 1.0f, 3.0f);  // no duration: complete at once, never NaN
    RunToEnd(instant, 0.1f);
    EXPECT_EQ(instant->seen, (std::vector<float>{3.0f}));
}

// The last two arguments are the speed, 10, and the epsilon, 0.2, so a frame of 0.07 s moves the
// value by 0.7. Three frames pass before the process leaves the manager.
TEST_F(CoreInterpolationTest, ALinearValueThatWouldStepOverItsEndStopsThere) {
    auto linear = std::make_shared<LinearInterpolateProcess>(0.0f, 1.0f, 10.0f, 0.2f);
    std::vector<float> seen;
    linear->TimeUpdateCallback.Add([&](float v) { seen.push_back(v); });
    // Steps of 0.7 would pass the end by more than epsilon: 0.7, then 1.0 instead of 1.4, 2.1, ...
    EXPECT_EQ(RunToEnd(linear, 0.07f), 3);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    // Checks every value, since an overshoot that was corrected later would still pass the check
    // of the last one.
    for (float v : seen) EXPECT_LE(v, 1.0f);
}

// The object stands at x = 5 and the end is -1, so x has to fall by 6 while y and z keep their 1
// and 2.
TEST_F(CoreInterpolationTest, MoveXStartsWhereTheObjectIsAndHeadsForTheEnd) {
    GameObject* object = GameObject::Create("mover");
    object->transform().SetPosition({5.0f, 1.0f, 2.0f});
    auto move = std::make_shared<TransformMoveXProcess>(object, 0.0f, 0.0f, 4.0f);
    move->SetInfo(100.0f, -1.0f);  // the given start is not used; the speed turns to point left
    RunToEnd(move, 0.1f);
    EXPECT_EQ(object->transform().position(), glm::vec3(-1.0f, 1.0f, 2.0f));
}

// The duration is 1 s after a delay of 0.5 s. Two frames of 0.25 s use up the delay with x still
// at 0; half a second later the progress 0.5 is eased to 0.25, which puts x at 8 × 0.25 = 2.
TEST_F(CoreInterpolationTest, VectorsWaitForTheirDelayThenEaseAndComplete) {
    GameObject* object = GameObject::Create("moved");
    auto move = std::make_shared<TransformInterpolateProcess>();
    int completed = 0;
    move->SetInfo(
        {0, 0, 0}, {8, 0, 0}, 1.0f, 0.5f, [](float p) { return p * p; }, [&] { ++completed; });
    move->SetTarget(object, true);
    manager.LaunchProcess(move);
    manager.UpdateProcesses(0.25f);
    manager.UpdateProcesses(0.25f);  // the delay ends; the clock restarts
    EXPECT_EQ(object->transform().position().x, 0.0f);
    manager.UpdateProcesses(0.5f);
    EXPECT_FLOAT_EQ(object->transform().position().x, 2.0f);  // eased: 0.5² of the way
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(object->transform().position(), glm::vec3(8, 0, 0));
    EXPECT_EQ(completed, 1);
}

// Each case runs its process for one frame, destroys the target between frames and updates again.
// The process has to notice the loss by itself, become CANCELLED and leave the manager.
TEST_F(CoreInterpolationTest, ADestroyedTargetCancelsTheProcess) {
    struct Case {
        const char* what;
        std::shared_ptr<Process> (*make)(GameObject*, int& completed);
    };
    const Case cases[] = {
        {"position",
         [](GameObject* o, int& completed) -> std::shared_ptr<Process> {
             auto p = std::make_shared<TransformInterpolateProcess>();
             // The capture refers to the int in the loop below, not to this function's parameter,
             // so it remains valid after the factory has returned.
             p->SetInfo({0, 0, 0}, {1, 1, 1}, 1.0f, 0.0f, {}, [&] { ++completed; });
             p->SetTarget(o, false);
             return p;
         }},
        {"scale",
         [](GameObject* o, int& completed) -> std::shared_ptr<Process> {
             auto p = std::make_shared<TransformScaleProcess>();
             p->SetInfo({1, 1, 1}, {2, 2, 2}, 1.0f, 0.0f, {}, [&] { ++completed; });
             p->SetTarget(o);
             return p;
         }},
        {"journey",
         [](GameObject* o, int&) -> std::shared_ptr<Process> {
             // Has no completion callback, so for this case only the state and the empty list tell
             // anything.
             return std::make_shared<MoveAtSpeedProcess>(o, glm::vec3(0), glm::vec3(10, 0, 0), 1.0f);
         }},
        {"sprite",
         [](GameObject* o, int& completed) -> std::shared_ptr<Process> {
             auto p = std::make_shared<SpriteFadeProcess<Tinted>>();
             p->SetInfo(o->AddComponent<Tinted>(), 0.0f, 1.0f, 0.0f, [&] { ++completed; });
             return p;
         }},
    };
    for (const Case& c : cases) {
        int completed = 0;
        GameObject* object = GameObject::Create("target");
        auto process = c.make(object, completed);
        manager.LaunchProcess(process);
        manager.UpdateProcesses(0.1f);
        // Destroys at once, so that the target is already gone when the next update runs.
        DestroyImmediate(object);
        manager.UpdateProcesses(0.1f);
        EXPECT_EQ(process->State(), ProcessState::CANCELLED) << c.what;
        EXPECT_TRUE(manager.Processes().empty()) << c.what;
        EXPECT_EQ(completed, 0) << c.what;
    }
}

// Start and end coincide, so the distance is zero and gives no direction to travel in. The process
// must still end in its first frame, with the object at (3, 3, 3).
TEST_F(CoreInterpolationTest, AJourneyOfNoLengthArrivesAtOnce) {
    GameObject* object = GameObject::Create("still");
    auto journey = std::make_shared<MoveAtSpeedProcess>(object, glm::vec3(3), glm::vec3(3), 2.0f);
    EXPECT_EQ(RunToEnd(journey, 0.1f), 1);
    EXPECT_EQ(object->transform().position(), glm::vec3(3));
}

// The last fade is told to begin at the current alpha: from 0.3, half of its one second leaves
// 0.15. Beginning at full alpha it would show 0.5.
TEST_F(CoreInterpolationTest, FadesChangeOnlyTheAlpha) {
    auto* graphic = GameObject::Create("graphic")->AddComponent<Tinted>();
    RunToEnd(std::make_shared<FadeOutProcess<Tinted>>(0.5f, graphic), 0.1f);
    EXPECT_EQ(graphic->color_, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));
    RunToEnd(std::make_shared<FadeInProcess<Tinted>>(0.5f, graphic), 0.1f);
    EXPECT_EQ(graphic->color_, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    graphic->color_.a = 0.3f;
    auto fromCurrent = std::make_shared<FadeOutProcess<Tinted>>(1.0f, graphic, true);
    manager.LaunchProcess(fromCurrent);
    manager.UpdateProcesses(0.5f);
    EXPECT_FLOAT_EQ(graphic->color_.a, 0.15f);
}

// While the delay runs the sprite keeps its colour. When it ends the tint jumps to white but the
// alpha stays at the sprite's own 0.5, from where it rises to 1: 0.75 after half of the one
// second.
TEST_F(CoreInterpolationTest, ASpriteFadeTintsWhiteAfterItsDelay) {
    auto* sprite = GameObject::Create("sprite")->AddComponent<Tinted>();
    auto fade = std::make_shared<SpriteFadeProcess<Tinted>>();
    int completed = 0;
    fade->SetInfo(sprite, 1.0f, 1.0f, 0.5f, [&] { ++completed; });
    manager.LaunchProcess(fade);
    manager.UpdateProcesses(0.25f);
    EXPECT_EQ(sprite->color_, glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    manager.UpdateProcesses(0.25f);
    EXPECT_EQ(sprite->color_, glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(sprite->color_, glm::vec4(1.0f, 1.0f, 1.0f, 0.75f));
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(sprite->color_, glm::vec4(1.0f));
    EXPECT_EQ(completed, 1);
}

// SetInfo is what readies a used process for its next run, so it has to drop whatever an earlier
// user attached; otherwise those follow-ups would start after the wrong run.
TEST_F(CoreInterpolationTest, PooledProcessesStartAgainWithoutFollowUps) {
    MemoryPool<Vector3InterpolateProcess> pool(1);
    // The shared pointer takes over ownership from the pool, so the process is deleted with its
    // last owner and does not return to the pool by itself.
    auto process = std::shared_ptr<Vector3InterpolateProcess>(pool.Get());
    process->Attach(std::make_shared<TimedProcess>(1.0f));
    process->SetInfo({0, 0, 0}, {1, 1, 1}, 1.0f);
    EXPECT_TRUE(process->Attached().empty());
}

}  // namespace
