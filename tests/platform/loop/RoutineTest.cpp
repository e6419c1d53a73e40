/*
 * Checks when coroutines started by a component run, wait, resume and stop. Host offers a routine
 * for each kind of wait, and these write markers into its trace; a test starts some, advances the
 * simulated time and compares the trace. The number of routines left in the world is checked as
 * well, so a finished or stopped routine must also be removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

using namespace Platform;

namespace {

class RoutineTest : public DollTest::EngineFixture {};

struct Host : Component {
    std::vector<std::string> trace;

    Routine Waits(float seconds) {
        trace.push_back("begin");
        co_await WaitForSeconds{seconds};
        trace.push_back("end");
    }
    Routine Realtime(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        trace.push_back("real");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The marker is written before the wait, so it names the frame in which that pass of
            // the loop began.
            trace.push_back("f" + std::to_string(Time::frameCount()));
            co_await NextFrame{};
        }
    }
    Routine Inner() {
        trace.push_back("inner-begin");
        co_await WaitForSeconds{0.1f};
        trace.push_back("inner-end");
    }
    Routine Outer() {
        trace.push_back("outer-begin");
        // Awaiting the routine starts it at once and parks the outer one until it has finished.
        co_await Inner();
        trace.push_back("outer-end");
    }
    // The flag is read through the pointer at each check, so the caller's variable must outlive
    // the routine.
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        trace.push_back("until");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        trace.push_back("eof");
    }
    Routine Throws() {
        // The wait moves the throw out of StartCoroutine and into a later frame, where the loop
        // that resumes routines has to deal with it.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

TEST_F(RoutineTest, RunsAtOnceUntilTheFirstWait) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->StartCoroutine(host->Waits(0.5f));
    EXPECT_EQ(host->trace, (std::vector<std::string>{"begin"}));
    // 0.45 s is short of the 0.5 s wait; another 0.1 s brings the total to 0.55 s and past it.
    StepSeconds(0.45f);
    EXPECT_EQ(host->trace.size(), 1u);
    StepSeconds(0.1f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(world().routines().Count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealtimeWaitsGoOn) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->StartCoroutine(host->Waits(0.2f));
    host->StartCoroutine(host->Realtime(0.2f));
    Time::SetTimeScale(0.0f);
    // A full second passes with the scale at 0: the realtime wait ends, while the scaled one has
    // not advanced and still needs its whole 0.2 s afterwards.
    StepSeconds(1.0f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"begin", "real"}));
    Time::SetTimeScale(1.0f);
    StepSeconds(0.25f);
    EXPECT_EQ(host->trace.back(), "end");
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    // Brings the frame count to 1, so the pass that runs inside StartCoroutine writes f1. The next
    // two frames write f2 and f3, and the third ends the loop.
    Step();
    host->StartCoroutine(host->Frames(3));
    Step(3);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"f1", "f2", "f3"}));
}

TEST_F(RoutineTest, AwaitingANestedRoutineWaitsForItsEnd) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->StartCoroutine(host->Outer());
    EXPECT_EQ(host->trace, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    StepSeconds(0.15f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, ConditionAndEndOfFrameWaits) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    bool flag = false;
    host->StartCoroutine(host->Until(&flag));
    host->StartCoroutine(host->EndOfFrame());
    // The flag is still false in this frame, so the end-of-frame wait finishes first although it
    // was started second.
    Step();
    EXPECT_EQ(host->trace, (std::vector<std::string>{"eof"}));
    flag = true;
    Step();
    EXPECT_EQ(host->trace, (std::vector<std::string>{"eof", "until"}));
}

TEST_F(RoutineTest, StopsWhenObjectIsDeactivatedOrDestroyedNotWhenComponentIsDisabled) {
    struct Case {
        const char* what;
        void (*act)(Host*);
        bool expectEnd;
    };
    // The lambdas capture nothing and so convert to plain function pointers. Disabling the
    // component is the one case in which the routine is expected to reach its end.
    const Case cases[] = {
        {"component disabled", [](Host* h) { h->SetEnabled(false); }, true},
        {"object deactivated", [](Host* h) { h->gameObject()->SetActive(false); }, false},
        {"object destroyed", [](Host* h) { Destroy(h->gameObject()); }, false},
        {"stop all", [](Host* h) { h->StopAllCoroutines(); }, false},
    };
    for (const Case& c : cases) {
        auto* host = GameObject::Create("h")->AddComponent<Host>();
        // Tells whether the host still exists. After the destroy case the raw pointer must not be
        // used, so the checks below go through this reference first.
        ObjRef<Host> ref(host);
        host->StartCoroutine(host->Waits(0.1f));
        c.act(host);
        StepSeconds(0.2f);
        if (c.expectEnd) {
            ASSERT_TRUE(ref) << c.what;
            EXPECT_EQ(host->trace.back(), "end") << c.what;
        } else if (ref) {
            EXPECT_EQ(host->trace.back(), "begin") << c.what;
            // Reactivating does not bring a stopped routine back.
            host->gameObject()->SetActive(true);
            StepSeconds(0.2f);
            EXPECT_EQ(host->trace.back(), "begin") << c.what;
        }
        EXPECT_EQ(world().routines().Count(), 0u) << c.what;
    }
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    struct SelfStopper : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame{};
            // The routine stops itself while it is running: control returns here and goes on to
            // the next wait, which then never resumes, so the counter stays 0.
            gameObject()->SetActive(false);
            co_await NextFrame{};
            ++after;
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    s->StartCoroutine(s->Run());
    Step(4);
    EXPECT_EQ(s->after, 0);
    EXPECT_EQ(world().routines().Count(), 0u);
}

TEST_F(RoutineTest, RefusedOnInactiveObjectAndStoppedByException) {
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    host->gameObject()->SetActive(false);
    LogCapture log;
    // The refusal shows in the returned handle, which tests false, and in the log.
    EXPECT_FALSE(host->StartCoroutine(host->Waits(0.1f)));
    EXPECT_TRUE(log.Contains("inactive"));
    host->gameObject()->SetActive(true);
    host->StartCoroutine(host->Throws());
    // The exception is logged and the routine dropped; it does not travel out of the frame loop,
    // or the test would end here.
    Step(2);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(world().routines().Count(), 0u);
}

}  // namespace
