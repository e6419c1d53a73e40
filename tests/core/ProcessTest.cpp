/*
 * Checks the order in which ProcessManager runs, ends and replaces processes, how CountDownProcess
 * counts over frames and pauses, and how ProcessRhythm drives a manager from engine time. In the
 * manager tests, Scripted processes append their hooks to one shared list, so a single comparison
 * settles both which hooks ran and in what order. The countdown tests collect reported numbers and
 * terminations through callbacks instead. Time is fed in by hand: as the dt of UpdateProcesses, by
 * advancing UnbiasedClock during a pause, or by stepping the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/process/CountDownProcess.h"
#include "core/process/ProcessManager.h"
#include "core/process/ProcessRhythm.h"
#include "core/utils/UnbiasedClock.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;
using namespace Tamsort::Core::Runtime;

namespace {

// Records its hooks as "<name>.<hook>"; terminates after a number of updates.
class Scripted : public Process {
public:
    // Keeps a reference to calls, so the list has to outlive any use of the process.
    Scripted(std::string name, std::vector<std::string>& calls, int updatesToLive = 1)
        : name_(std::move(name)), calls_(calls), updatesToLive_(updatesToLive) {}
    // Runs inside Update, after the call is recorded and before the life count drops, so a test
    // can cancel or launch in the middle of a pass.
    std::function<void()> onUpdate;
    void Update(float dt) override {
        calls_.push_back(name_ + ".update");
        if (onUpdate) onUpdate();
        // Ends only when the count hits exactly zero. A process restarted after that counts on
        // from 0 to -1 and does not terminate itself again.
        if (--updatesToLive_ == 0) Terminate();
    }
    void Pause(bool isPause) override { calls_.push_back(name_ + (isPause ? ".pause" : ".resume")); }
    void OnBegin() override { calls_.push_back(name_ + ".begin"); }
    void OnTerminate() override { calls_.push_back(name_ + ".terminate"); }

private:
    std::string name_;
    std::vector<std::string>& calls_;
    int updatesToLive_;
};

class CoreProcessManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<Scripted> Make(const std::string& name, int updatesToLive = 1) {
        return std::make_shared<Scripted>(name, calls, updatesToLive);
    }
    ProcessManager manager;
    std::vector<std::string> calls;
};

// The first process ends in its only update, yet the second still gets its turn before next1 and
// next2 begin. Those two are not updated in this pass. With first removed, the list holds second,
// next1 and next2.
TEST_F(CoreProcessManagerTest, AttachedProcessesStartAfterTheRemovalsOfThePassInAttachOrder) {
    auto first = Make("first");
    auto second = Make("second", 5);
    first->Attach(Make("next1"));
    first->Attach(Make("next2"));
    first->TerminateCallback.Add([&] { calls.push_back("first.callback"); });
    manager.LaunchProcess(first);
    manager.LaunchProcess(second);
    // Drops the begin entries of the two launches, so that the comparison covers the pass alone.
    calls.clear();
    manager.UpdateProcesses(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first.update", "first.terminate", "first.callback", "second.update",
                                               "next1.begin", "next2.begin"}));
    ASSERT_EQ(manager.Processes().size(), 3u);
    EXPECT_EQ(manager.Processes()[0], second);
}

// With 10 updates to live the process cannot have ended by itself. The record stops at p.update:
// the terminate hook does not run either, and next never begins.
TEST_F(CoreProcessManagerTest, ACancelledProcessGoesWithoutTerminateCallbackOrFollowUps) {
    auto process = Make("p", 10);
    process->Attach(Make("next"));
    process->TerminateCallback.Add([&] { calls.push_back("p.callback"); });
    // Captures by reference; a copy of the shared pointer stored in the process's own callback
    // would make it own itself and never be freed.
    process->onUpdate = [&] { process->Cancel(); };
    manager.LaunchProcess(process);
    manager.UpdateProcesses(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.begin", "p.update"}));
    EXPECT_TRUE(manager.Processes().empty());
}

// The callback runs while the manager is dealing with the end of the process, so the removal has
// to depend on the state after the callbacks, not before them.
TEST_F(CoreProcessManagerTest, ATerminateCallbackThatRestartsKeepsTheProcess) {
    auto process = Make("p", 1);
    process->TerminateCallback.Add([&] { process->Start(); });
    manager.LaunchProcess(process);
    manager.UpdateProcesses(0.1f);
    EXPECT_EQ(manager.Processes().size(), 1u);
    EXPECT_EQ(process->State(), ProcessState::STARTED);
}

// The launch makes the list grow while the manager is going through it. Unlike attached processes,
// which wait until the pass is over, the launched one begins and is updated at once.
TEST_F(CoreProcessManagerTest, ProcessesLaunchedDuringAPassAreUpdatedInIt) {
    auto launcher = Make("launcher", 3);
    auto launched = Make("launched", 3);
    launcher->onUpdate = [&] {
        // Launches only while the launcher is alone in the list, so once.
        if (manager.Processes().size() == 1) manager.LaunchProcess(launched);
    };
    manager.LaunchProcess(launcher);
    calls.clear();
    manager.UpdateProcesses(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"launcher.update", "launched.begin", "launched.update"}));
}

// If the second launch listed the process again, the pass would record p.update twice.
TEST_F(CoreProcessManagerTest, RelaunchingARunningProcessRestartsItWithoutListingItTwice) {
    auto process = Make("p", 100);
    manager.LaunchProcess(process);
    manager.LaunchProcess(process);
    calls.clear();
    manager.UpdateProcesses(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.update"}));
    EXPECT_EQ(manager.Processes().size(), 1u);

    // Relaunched by its own terminate callback through the manager: it runs on.
    auto once = Make("once", 1);
    once->TerminateCallback.Add([&] { manager.LaunchProcess(once); });
    manager.LaunchProcess(once);
    manager.UpdateProcesses(0.1f);
    // The relaunch comes in the pass that ends the process. Exactly one entry means that it was
    // neither removed after all nor added a second time.
    EXPECT_EQ(std::count(manager.Processes().begin(), manager.Processes().end(), once), 1);
}

// A process ended from outside stays listed until the next pass, which runs its terminate hook but
// neither updates nor pauses it. The running one is updated even while paused: the manager only
// passes the pause on, and the process decides what it means.
TEST_F(CoreProcessManagerTest, PausingReachesOnlyRunningProcessesAndEndedOnesAreNotUpdatedAgain) {
    auto running = Make("running", 100);
    auto ended = Make("ended", 100);
    manager.LaunchProcess(running);
    manager.LaunchProcess(ended);
    ended->Terminate();  // from outside, between passes
    calls.clear();
    manager.PauseProcesses(true);
    manager.UpdateProcesses(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"running.pause", "running.update", "ended.terminate"}));
}

// A countdown on a manager, with what it reported.
class CoreCountDownTest : public ::testing::Test {
protected:
    // The callbacks have to be added before the launch, because the launch itself already reports
    // the starting number.
    std::shared_ptr<CountDownProcess> Launch(int from, int to) {
        countDown = std::make_shared<CountDownProcess>(from, to);
        countDown->TimeUpdateCallback.Add([&](int n) { reported.push_back(n); });
        countDown->TerminateCallback.Add([&] { ++terminated; });
        manager.LaunchProcess(countDown);
        return countDown;
    }
    ProcessManager manager;
    std::shared_ptr<CountDownProcess> countDown;
    std::vector<int> reported;
    int terminated = 0;
};

// After two frames 3 s have passed but only two steps were taken, as each frame loses its spare
// half second. The step to 0 also ends the countdown in that same frame.
TEST_F(CoreCountDownTest, OneStepPerFrameAtMostAndTheRestOfTheFrameIsDropped) {
    Launch(3, 0);
    EXPECT_EQ(reported, (std::vector<int>{3}));
    for (int frame = 1; frame <= 3; ++frame) {
        manager.UpdateProcesses(1.5f);
        EXPECT_EQ(reported.back(), 3 - frame) << "after " << 1.5 * frame << " s";
        EXPECT_EQ(terminated, frame == 3 ? 1 : 0);
    }
    EXPECT_EQ(reported, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(countDown->Current(), 0);
    EXPECT_TRUE(manager.Processes().empty());
}

// The 600 s on the clock far exceed the 60 left, so the resume stops at 0 instead of going to
// -540. The end itself waits for the next update, however short.
TEST_F(CoreCountDownTest, TimeSpentPausedIsCaughtUpOnResume) {
    Launch(60, 0);
    manager.PauseProcesses(true);
    UnbiasedClock::Advance(600);
    manager.PauseProcesses(false);
    EXPECT_EQ(countDown->Current(), 0);
    EXPECT_EQ(terminated, 0);
    manager.UpdateProcesses(1.0f / 60);
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(reported, (std::vector<int>{60}));  // no number below the end is ever reported
    EXPECT_TRUE(manager.Processes().empty());
}

// A second pause must not move the start of the pause, and a second resume must not take the time
// off again: 10 s away from 100 leaves 90, not 80.
TEST_F(CoreCountDownTest, RepeatedPausesNeitherShortenNorDoubleCount) {
    Launch(100, 0);
    // Focus loss and pause both report, and so do focus gain and resume.
    manager.PauseProcesses(true);
    manager.PauseProcesses(true);
    UnbiasedClock::Advance(10);
    manager.PauseProcesses(false);
    manager.PauseProcesses(false);
    EXPECT_EQ(countDown->Current(), 90);
    // Eight short pauses of a quarter second add up to two seconds, however the clock's seconds fall.
    for (int i = 0; i < 8; ++i) {
        manager.PauseProcesses(true);
        manager.UpdateProcesses(0.5f);  // a frame arriving while paused (a minimised desktop window) is not counted
        UnbiasedClock::Advance(0.25);
        manager.PauseProcesses(false);
    }
    // 90 less 8 × 0.25 s is 88. If the frames that came during the pauses counted, another 4 s
    // would be gone.
    EXPECT_EQ(countDown->Current(), 88);
}

// 61 frames are just over one second, which keeps float rounding from leaving the step undone. At
// double speed the number would already be 8.
TEST_F(CoreCountDownTest, RelaunchingARunningCountdownDoesNotSpeedItUp) {
    Launch(10, 0);
    manager.LaunchProcess(countDown);
    for (int i = 0; i < 61; ++i) manager.UpdateProcesses(1.0f / 60);
    EXPECT_EQ(countDown->Current(), 9);
}

// There is nothing left to count, but the process still lasts its one second, and the number stays
// at 0 instead of going to -1.
TEST_F(CoreCountDownTest, StartedAtTheEndItEndsAfterOneSecond) {
    Launch(0, 0);
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(terminated, 0);
    manager.UpdateProcesses(0.5f);
    EXPECT_EQ(terminated, 1);
    EXPECT_EQ(countDown->Current(), 0);
}

class CoreProcessRhythmTest : public DollTest::EngineFixture {};

// 61 steps are more than one second and less than two, hence one step from 5 to 4. With the time
// scale at 0, another 120 steps must add nothing.
TEST_F(CoreProcessRhythmTest, AdvancesItsManagerWithScaledTime) {
    auto* rhythm = GameObject::Create("rythm")->AddComponent<ProcessRhythm>();
    auto countDown = std::make_shared<CountDownProcess>(5, 0);
    rhythm->ProcessManager().LaunchProcess(countDown);
    Step(61);
    EXPECT_EQ(countDown->Current(), 4);
    Time::SetTimeScale(0.0f);
    Step(120);
    EXPECT_EQ(countDown->Current(), 4);
    // Restored before the flag is cleared, so that the last 120 steps can stand still only because
    // of useEngineTime.
    Time::SetTimeScale(1.0f);
    rhythm->useEngineTime = false;
    Step(120);
    EXPECT_EQ(countDown->Current(), 4);
}

}  // namespace
