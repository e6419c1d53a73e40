/*
 * Pins down the timing and lifetime rules of the tween system inside a running engine. Each test
 * creates tweens through the static Tween functions, advances whole frames with Run, and compares
 * the object or captured variable with the value worked out for that moment. Most use linear
 * easing so that the expected value is simply the elapsed share of the way. The later tests cover
 * sequences, paths, rotation and changes made from inside callbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/tween/TweenSystem.h"
#include "tests/support/EngineFixture.h"

using namespace Platform;

namespace {


class TweenTest : public DollTest::EngineFixture {
protected:
    // Tweens advance only as a system of the engine, so it is added before a test creates any; the
    // reference is kept for reading the active count.
    TweenTest() : tweens_(engine().AddSystem<TweenSystem>()) {}
    GameObject* Object(glm::vec3 at = glm::vec3(0.0f)) {
        GameObject* o = GameObject::Create("o");
        o->transform().SetPosition(at);
        return o;
    }
    // Frames until `seconds` of game time have passed.
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    TweenSystem& tweens_;
};

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on Linear being the first ease, InOutBounce the last,
    // and no gaps between them.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(EvaluateEase(e, 0.0f), 0.0f, 1e-4f) << i;
        EXPECT_NEAR(EvaluateEase(e, 1.0f), 1.0f, 1e-4f) << i;
    }
    // Out-quad at one half is 1 - (1 - 0.5)² = 0.75; in-quad is 0.5² = 0.25.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Linear, 0.3f), 0.3f);
    // In-sine is 1 - cos(t × π/2), so one half gives 1 - cos(π/4), about 0.293.
    EXPECT_NEAR(EvaluateEase(Ease::InSine, 0.5f), 1.0f - std::cos(3.14159265f / 4), 1e-6f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    Ease parsed;
    EXPECT_TRUE(ParseEase("OutBack", parsed));
    EXPECT_EQ(parsed, Ease::OutBack);
    // An unknown name is reported by the result and not replaced by some default ease.
    EXPECT_FALSE(ParseEase("Wobbly", parsed));
}

TEST_F(TweenTest, MoveUsesTheDefaultOutQuadEaseAndCompletesOnce) {
    GameObject* o = Object();
    int completed = 0, updates = 0;
    // No ease is set here, so the system's default applies.
    TweenRef t = Tween::Move(o->transform(), {0, 0, 4}, 1.0f).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.target(), &o->transform());
    Run(0.5f);
    EXPECT_NEAR(o->transform().position().z, 3.0f, 1e-3f);  // out-quad: 75 % at half time
    Run(0.5f);
    EXPECT_NEAR(o->transform().position().z, 4.0f, 1e-5f);
    EXPECT_EQ(completed, 1);
    // One update per frame over the whole second, the completing frame included.
    EXPECT_EQ(updates, 60);
    EXPECT_FALSE(t.IsActive());
    // Half a second past the end shows that completion does not fire again and that the system has
    // let go of the tween.
    Run(0.5f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens_.activeCount(), 0);
}

TEST_F(TweenTest, JumpHeightIsAddedToTheStraightPath) {
    GameObject* o = Object();
    bool landed = false;
    // The hop adds 4 × height × p × (1 - p) to the straight line, p being the share of the hop
    // done. It is zero at both ends, so the landing is exactly the target.
    Tween::Jump(o->transform(), {0, 2, 4}, 0.5f, 1, 0.8f).SetEase(Ease::Linear).OnComplete([&] { landed = true; });
    Run(0.4f);  // half way: the line is at (0, 1, 2), the hop at its top
    EXPECT_NEAR(o->transform().position().y, 1.0f + 0.5f, 1e-3f);
    EXPECT_NEAR(o->transform().position().z, 2.0f, 1e-3f);
    Run(0.2f);  // three quarters: line y = 1.5, hop 4 × 0.5 × 0.75 × 0.25
    EXPECT_NEAR(o->transform().position().y, 1.5f + 0.375f, 1e-3f);
    Run(0.2f);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(o->transform().position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(o->transform().position().z, 4.0f, 1e-5f);

    // Two hops: the path's quarter is the first hop's top.
    GameObject* p = Object();
    // Each hop takes half a second and covers 4 units. At 0.25 s the first is at its full height
    // of 1; at 0.5 s it touches down at z = 4.
    Tween::Jump(p->transform(), {0, 0, 8}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(p->transform().position().y, 1.0f, 1e-3f);
    Run(0.25f);
    EXPECT_NEAR(p->transform().position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(p->transform().position().z, 4.0f, 1e-3f);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    GameObject* o = Object({1, 0, 0});
    bool done = false;
    // With SetSpeedBased the 2.0 is units per second, not seconds: 6 units at that speed take 3 s.
    TweenRef t = Tween::Move(o->transform(), {1, 0, 6}, 2.0f).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] {
        done = true;
    });
    // One frame runs before the duration is read; the Run below gives that frame back, so the
    // checks still fall on 1.5 s and 3 s.
    Step(1, kFrame);
    EXPECT_FLOAT_EQ(t.Duration(), 3.0f);
    Run(1.5f - kFrame);
    EXPECT_NEAR(o->transform().position().z, 3.0f, 1e-3f);
    EXPECT_FALSE(done);
    Run(1.5f);
    EXPECT_TRUE(done);
    // Speed-based rotation: 90 degrees at 45 degrees per second.
    GameObject* r = Object();
    TweenRef turn = Tween::Rotate(r->transform(), {0, 90, 0}, 45.0f).SetSpeedBased().SetEase(Ease::Linear);
    Step(1, kFrame);
    EXPECT_NEAR(turn.Duration(), 2.0f, 1e-3f);
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndForever) {
    // -1 lies outside every expected value, so a setter that was never called would show.
    float restart = -1, yoyo = -1, incremental = -1, forever = -1;
    int steps = 0, completes = 0;
    // Four loop kinds run side by side on the same clock and the same 0 to 1 range, so their
    // values can be compared at the same moments.
    Tween::Float(0, 1, 1.0f, [&](float v) { restart = v; }).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    Tween::Float(0, 1, 1.0f, [&](float v) { yoyo = v; })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    // Each round starts where the last one ended, so three rounds climb to 3 instead of falling
    // back to 0.
    Tween::Float(0, 1, 1.0f, [&](float v) { incremental = v; }).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    TweenRef endless = Tween::Float(0, 1, 1.0f, [&](float v) { forever = v; }).SetEase(Ease::Linear).SetLoops(-1);
    Run(1.5f);
    // At 1.5 s all are half way through round two: restart is at 0.5 again, yoyo is coming back at
    // 1 - 0.5, and incremental stands at 1 + 0.5.
    EXPECT_NEAR(restart, 0.5f, 1e-3f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-3f);
    EXPECT_NEAR(incremental, 1.5f, 1e-3f);
    Run(0.25f);
    EXPECT_NEAR(restart, 0.75f, 1e-3f);
    EXPECT_NEAR(yoyo, 0.25f, 1e-3f);  // on its way back
    Run(0.25f);
    // At 2 s both finite tweens rest on the end of their last round: 1 for restart, but 0 for
    // yoyo, whose second round runs backwards.
    EXPECT_NEAR(restart, 1.0f, 1e-5f);
    EXPECT_NEAR(yoyo, 0.0f, 1e-5f);
    // OnStepComplete fires once per round, the last included; OnComplete fires once for the whole
    // tween.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    Run(1.0f);
    EXPECT_NEAR(incremental, 3.0f, 1e-4f);
    // 2 + 1 + 7.25 makes 10.25 s in all: ten finished rounds and a quarter of the eleventh.
    Run(7.25f);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_NEAR(forever, 0.25f, 1e-3f);
    EXPECT_EQ(endless.CompletedLoops(), 10);
}

TEST_F(TweenTest, KillingRunsOnCompleteOnlyWhenAsked) {
    GameObject* a = Object();
    GameObject* b = Object();
    int completeA = 0, killA = 0, completeB = 0, killB = 0;
    TweenRef ta = Tween::Move(a->transform(), {0, 0, 10}, 1.0f).OnComplete([&] { ++completeA; }).OnKill([&] { ++killA; });
    Tween::Move(b->transform(), {0, 0, 10}, 1.0f).OnComplete([&] { ++completeB; }).OnKill([&] { ++killB; });
    Tween::Scale(b->transform(), 3.0f, 1.0f);
    Run(0.5f);
    const float at = a->transform().position().z;
    ta.Kill();
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(killA, 1);
    EXPECT_FALSE(ta.IsActive());
    // Two tweens target b, the move and the scale, and both are counted. Completing puts them on
    // their end values before they go, so z is 10 and the scale 3 without another frame.
    EXPECT_EQ(Tween::Kill(b->transform(), /*complete=*/true), 2);
    EXPECT_EQ(completeB, 1);
    EXPECT_EQ(killB, 1);
    EXPECT_FLOAT_EQ(b->transform().position().z, 10.0f);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 3.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(a->transform().position().z, at);  // stays where it was killed
    EXPECT_EQ(completeA, 0);
    EXPECT_EQ(completeB, 1);
    // Killing by target: a pooled object taken again carries no old tweens.
    Tween::Move(a->transform(), {5, 0, 0}, 1.0f);
    Tween::Rotate(a->transform(), {0, 90, 0}, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(a->transform()));
    // Making the object inactive does not remove its tweens: the Kill after it still finds both.
    // Whoever returns an object to a pool has to kill them.
    a->SetActive(false);
    EXPECT_EQ(Tween::Kill(a->transform()), 2);
    a->SetActive(true);
    EXPECT_FALSE(Tween::IsTweening(a->transform()));
    Tween::Float(0, 1, 1, [](float) {});
    Tween::Float(0, 1, 1, [](float) {});
    // Exactly two shows that nothing from the earlier parts of the test is still alive.
    EXPECT_EQ(Tween::KillAll(), 2);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    GameObject* o = Object();
    int calls = 0;
    // All three callbacks raise one counter, so any unwanted call after the object's death would
    // show.
    TweenRef t = Tween::Move(o->transform(), {0, 0, 10}, 1.0f)
                     .OnUpdate([&] { ++calls; })
                     .OnComplete([&] { ++calls; })
                     .OnKill([&] { ++calls; });
    // A value tween linked to the object ends with it too.
    float value = 0;
    // A value tween has no target of its own; the link is what ties its life to the object.
    TweenRef linked = Tween::Float(0, 1, 1.0f, [&](float v) { value = v; }).SetLink(o);
    Run(0.25f);
    const int before = calls;
    Destroy(o);
    Step(1, kFrame);  // destroyed at the end of this frame
    // The one extra call is the OnUpdate of the frame in which Destroy was requested, as the
    // object still exists until that frame ends.
    EXPECT_EQ(calls, before + 1);
    const float valueAtDeath = value;
    Run(1.0f);
    EXPECT_EQ(calls, before + 1);  // no OnComplete, no OnKill
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FLOAT_EQ(value, valueAtDeath);
    EXPECT_EQ(tweens_.activeCount(), 0);
    t.Kill(true);  // harmless on a finished handle
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    float scaled = 0, unscaled = 0;
    Tween::Float(0, 1, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time.
    Tween::Float(0, 1, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Run(0.25f);
    Time::SetTimeScale(0.0f);
    Run(0.5f);
    // The half second at time scale 0 moves only the unscaled tween, from 0.25 to 0.75.
    EXPECT_NEAR(scaled, 0.25f, 1e-3f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-3f);
    Time::SetTimeScale(1.0f);
    Run(0.25f);
    // After another quarter second at normal speed the scaled tween goes on from 0.25 to 0.5,
    // without catching up on the frozen time.
    EXPECT_NEAR(scaled, 0.5f, 1e-3f);
    EXPECT_NEAR(unscaled, 1.0f, 1e-5f);
    // DelayedCall ignores the time scale by default.
    bool called = false;
    Time::SetTimeScale(0.0f);
    Tween::DelayedCall(0.5f, [&] { called = true; });
    Run(0.6f);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenAfterIt) {
    GameObject* o = Object();
    bool started = false;
    // The delay comes before the 1 s of movement, so the tween covers 0.5 s to 1.5 s.
    Tween::Move(o->transform(), {0, 0, 2}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { started = true; });
    Run(0.25f);
    EXPECT_FALSE(started);
    o->transform().SetPosition({0, 0, 1});  // moved during the delay
    // One frame beyond the delay, so that OnStart has surely fired; the next Run is a frame
    // shorter, to stop exactly at 1 s.
    Run(0.25f + kFrame);
    EXPECT_TRUE(started);
    Run(0.5f - kFrame);
    // A start taken when the tween was created would have been 0 and would give 1.0 here, not 1.5.
    EXPECT_NEAR(o->transform().position().z, 1.5f, 1e-3f);  // half way from 1 to 2
    // Relative end values.
    GameObject* r = Object({3, 0, 0});
    // The end value is an offset from the start: 3 + 1 = 4. Read as an absolute position it would
    // end at 1.
    Tween::Move(r->transform(), {1, 0, 0}, 0.5f).SetRelative();
    Run(0.6f);
    EXPECT_NEAR(r->transform().position().x, 4.0f, 1e-5f);
}

TEST_F(TweenTest, SequencesAppendJoinInsertAndCallBack) {
    GameObject* o = Object();
    std::vector<std::string> trace;
    // The timeline: the z move and the scale share 0 to 1 s, "moved" fires at 1 s, the pause lasts
    // until 1.5 s and the x move until 2 s. The inserted callback sits at 0.25 s and does not
    // lengthen anything.
    Sequence s = Tween::NewSequence()
                     .Append(Tween::MoveZ(o->transform(), 2.0f, 1.0f).SetEase(Ease::Linear))
                     .Join(Tween::Scale(o->transform(), 2.0f, 1.0f).SetEase(Ease::Linear))
                     .AppendCallback([&] { trace.push_back("moved"); })
                     .AppendInterval(0.5f)
                     .Append(Tween::MoveX(o->transform(), 1.0f, 0.5f).SetEase(Ease::Linear))
                     .InsertCallback(0.25f, [&] { trace.push_back("quarter"); });
    s.OnComplete([&] { trace.push_back("done"); });
    EXPECT_EQ(s.target(), &o->transform());  // from its first tween
    Run(0.5f);
    EXPECT_NEAR(o->transform().position().z, 1.0f, 1e-3f);
    EXPECT_NEAR(o->transform().localScale().x, 1.5f, 1e-3f);
    EXPECT_EQ(trace, (std::vector<std::string>{"quarter"}));
    Run(0.75f);  // 1.25 s: moved, in the interval
    EXPECT_EQ(trace, (std::vector<std::string>{"quarter", "moved"}));
    EXPECT_NEAR(o->transform().position().z, 2.0f, 1e-5f);
    EXPECT_NEAR(o->transform().position().x, 0.0f, 1e-5f);
    Run(0.5f);  // 1.75 s: half of the last move
    EXPECT_NEAR(o->transform().position().x, 0.5f, 1e-3f);
    // Reaches 2.05 s, just past the end of the sequence.
    Run(0.3f);
    EXPECT_EQ(trace, (std::vector<std::string>{"quarter", "moved", "done"}));
    EXPECT_NEAR(o->transform().position().x, 1.0f, 1e-5f);
    EXPECT_FALSE(s.IsActive());
    // Killing by target finds a sequence too, without completing it.
    Sequence again = Tween::NewSequence().Append(Tween::MoveZ(o->transform(), 5.0f, 1.0f));
    bool completed = false;
    again.OnComplete([&] { completed = true; });
    Run(0.2f);
    // The count is 1: the sequence is one entry, found through the target it took from its first
    // tween. The earlier sequence has finished and is not counted.
    EXPECT_EQ(Tween::Kill(o->transform()), 1);
    Run(1.0f);
    EXPECT_FALSE(completed);
    EXPECT_LT(o->transform().position().z, 5.0f);
}

TEST_F(TweenTest, PathsLoopAndLookAlongTheirWay) {
    // The saw blade: from its start to P0, P1 and back, linear, looping; 8 units at 2 units/s.
    GameObject* blade = Object({0, 0, 0});
    // The start point is listed again at the end, which closes the loop; each restart then begins
    // where the last round stopped.
    TweenRef t = Tween::Path(blade->transform(), {{2, 0, 0}, {2, 0, 2}, {0, 0, 2}, {0, 0, 0}}, 2.0f)
                     .SetSpeedBased()
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Restart)
                     .SetLookAt(0.01f);
    Step(1, kFrame);
    EXPECT_NEAR(t.Duration(), 4.0f, 1e-4f);
    Run(1.0f - kFrame);
    // 1 s at 2 units per second is 2 units, the first corner. Half a second later the blade is 1
    // unit up the second side.
    EXPECT_NEAR(blade->transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(blade->transform().position().z, 0.0f, 1e-3f);
    Run(0.5f);  // along the second side, heading +z
    EXPECT_NEAR(blade->transform().position().z, 1.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(blade->transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-3f);
    // 4 s is one full round, so the same position proves that the restart neither skips nor
    // repeats any distance.
    Run(4.0f);  // one loop later, same place
    EXPECT_NEAR(blade->transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(blade->transform().position().z, 1.0f, 1e-3f);
    EXPECT_TRUE(t.IsActive());

    // A curved path passes through its points.
    GameObject* c = Object();
    // The curve is symmetric about its middle point, so a linear tween passes (1, 0, 1) at half
    // time; the wide tolerance allows for the curve being approximate there.
    Tween::Path(c->transform(), {{1, 0, 1}, {2, 0, 0}}, 1.0f, PathType::CatmullRom, PathMode::Ignore, 20)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(c->transform().position().x, 1.0f, 0.05f);
    EXPECT_NEAR(c->transform().position().z, 1.0f, 0.05f);
    Run(0.55f);
    EXPECT_NEAR(c->transform().position().x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, RotationModes) {
    GameObject* blade = Object();
    // 0 and 360 degrees are the same orientation, so the short way would not turn at all.
    // FastBeyond360 keeps the full angle: 90 at a quarter, 270 at three quarters.
    Tween::LocalRotate(blade->transform(), {0, 0, 360}, 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    Run(0.25f);
    EXPECT_NEAR(blade->transform().localEulerAngles().z, 90.0f, 0.1f);
    Run(0.5f);
    EXPECT_NEAR(blade->transform().localEulerAngles().z, 270.0f, 0.1f);
    // Fast takes the short way: from 0 to 270 is 90 degrees backwards.
    GameObject* head = Object();
    Tween::Rotate(head->transform(), {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    // Half of the 90 degrees backwards is -45, which reads as 315.
    EXPECT_NEAR(head->transform().eulerAngles().y, 315.0f, 0.1f);
    // Look at a point.
    GameObject* eye = Object();
    Tween::LookAt(eye->transform(), {10, 0, 0}, 0.5f);
    Run(0.6f);
    EXPECT_NEAR(glm::dot(eye->transform().forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-4f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweens) {
    GameObject* o = Object();
    int second = 0;
    // Declared before it is assigned, because the callback captures it by reference and uses it to
    // kill its own tween.
    TweenRef first;
    first = Tween::MoveX(o->transform(), 1.0f, 0.2f).OnUpdate([&] {
        if (first.Elapsed() > 0.1f) first.Kill();
    });
    // Creates, kills and creates again from within OnComplete, while the system is in the middle
    // of its update.
    Tween::MoveY(o->transform(), 1.0f, 0.2f).OnComplete([&] {
        Tween::MoveZ(o->transform(), 1.0f, 0.2f).OnComplete([&] { ++second; });
        Tween::Kill(o->transform());  // kills the new one (and this finished one)
        Tween::MoveZ(o->transform(), 2.0f, 0.2f).OnComplete([&] { ++second; });
    });
    Run(1.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_LT(o->transform().position().x, 1.0f);
    // Only the tween created after the Kill completes. Had the kill missed the one just created,
    // this would be 2.
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(o->transform().position().z, 2.0f, 1e-5f);
}

TEST_F(TweenTest, RestartRewindPauseAndValueTweens) {
    glm::vec4 colour(1, 1, 1, 1);
    // The tween has no object as its target: it reads its start through the first function and
    // writes through the second. With auto-kill off it stays in the system after its end, until it
    // is killed.
    TweenRef fade = Tween::Fade([&] { return colour.a; }, [&](float a) { colour.a = a; }, 0.0f, 1.0f)
                        .SetEase(Ease::Linear)
                        .SetAutoKill(false);
    Run(1.1f);
    EXPECT_FLOAT_EQ(colour.a, 0.0f);
    EXPECT_TRUE(fade.IsActive());  // kept for a restart
    EXPECT_TRUE(fade.IsComplete());
    fade.Restart();
    // The start value is written at once, without a frame. It is the remembered 1, not the 0 that
    // the getter would return now.
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
    Run(0.5f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-3f);
    fade.Pause();
    Run(0.5f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-3f);
    fade.Play();
    Run(0.25f);
    // The paused half second does not count: 0.5 s before it and 0.25 s after it leave a quarter.
    EXPECT_NEAR(colour.a, 0.25f, 1e-3f);
    fade.Rewind();
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
    // Rewind goes back to the start and stays paused there, whereas Restart plays on.
    EXPECT_FALSE(fade.IsPlaying());
    fade.Kill();
    // Starts from white, because the rewind restored the alpha. Red falls from 1 to 0.5 at half
    // time, while blue is 1 at both ends and must not move.
    TweenRef tint = Tween::Color([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, {0, 0, 1, 1}, 0.5f)
                        .SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(colour.r, 0.5f, 1e-3f);
    EXPECT_NEAR(colour.b, 1.0f, 1e-5f);
    glm::vec2 p(0, 0);
    Tween::To([&] { return p; }, [&](glm::vec2 v) { p = v; }, {2, 4}, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    // Half way from 0 to 4; the two components run independently to their own ends.
    EXPECT_NEAR(p.y, 2.0f, 1e-3f);
    (void)tint;
}

}  // namespace
