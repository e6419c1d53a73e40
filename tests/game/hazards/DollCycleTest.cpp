/*
 * Runs the doll through her light cycle with fixed timings and checks when she is dangerous, where
 * her head points and what her cone shows. The constructor overrides the piece's timing values, so
 * one cycle is turning away, green light, turning back and red light, 10 s in all. Record steps
 * the game and keeps one sample per frame, which the tests then compare with that timeline. The
 * last test destroys her in the middle of a turn instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assembly/hazards/DollTrapPieces.h"
#include "game/hazards/Boss.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/tween/Tween.h"
#include "platform/util/Random.h"
#include "presentation/hazards/DollArt.h"
#include "tests/game/hazards/HazardFixture.h"

using namespace Doll;

namespace {

// The doll's red light, green light on a fixed timeline: no pause before the head turns away, a half-second
// head turn, 4 s of green light and 5 s of red.
class HazardDollCycle : public DollTest::HazardFixture {
protected:
    static constexpr float kTurn = 0.5f, kGreen = 4.0f, kRed = 5.0f;
    static constexpr float kCycle = kTurn + kGreen + kRed + kTurn;

    HazardDollCycle() {
        Platform::Random::InitState(7);
        doll = Piece("Doll", {{"timerotate", kTurn},
                              {"timeWaitToResetHead", 0.0f},
                              {"timeWaitToStartRotate", kGreen},
                              {"timeLazed", kRed}},
                     {0, 0, 60});
        boss = doll->GetComponent<Boss>();
    }

    struct Sample {
        float t;
        bool red, coneShown, coneDanger;
        float headYaw;
    };
    std::vector<Sample> Record(float seconds) {
        std::vector<Sample> out;
        const auto& danger = HazardArt::DollConeMaterials().danger;
        for (int f = 0; f * kFrame < seconds; ++f) {
            Step();
            const Platform::MeshRenderer* cone = boss->fieldMesh.Get();
            // The sample is taken after the step, so it bears the time at the end of that frame:
            // the first one is at one frame, not at zero. Multiplying the frame number avoids the
            // rounding error of adding up frame times.
            out.push_back({(f + 1) * kFrame, boss->canLasered, cone->enabled(), cone->sharedMaterial() == danger,
                           boss->head->localEulerAngles().y});
        }
        return out;
    }
    // The times at which `flag` switches on and off.
    template <class Flag>
    static std::vector<float> Switches(const std::vector<Sample>& samples, Flag flag) {
        std::vector<float> out;
        // The flag counts as off before the first sample, so even entries are switch-on times and
        // odd ones switch-off times. A flag still on at the end leaves its last entry without a
        // partner.
        bool was = false;
        for (const Sample& s : samples) {
            if (flag(s) != was) out.push_back(s.t);
            was = flag(s);
        }
        return out;
    }

    Platform::GameObject* doll = nullptr;
    Boss* boss = nullptr;
};

// Three frames at 60 per second, since a change can only be seen at a frame boundary and several
// timed steps follow one another.
constexpr float kSlack = 3.0f / 60.0f;

TEST_F(HazardDollCycle, RedLightStartsWhenTheHeadIsBackAndLastsItsTimeEveryCycle) {
    // Red light runs from 5 to 10 s and from 15 to 20 s. The extra half second lets the second
    // switch-off be recorded; without it the list could end with three entries.
    const std::vector<Sample> samples = Record(2.0f * kCycle + 0.5f);
    const std::vector<float> red = Switches(samples, [](const Sample& s) { return s.red; });
    ASSERT_EQ(red.size(), 4u) << "two red lights, each switched on and off";
    for (int cycle = 0; cycle < 2; ++cycle) {
        const float start = cycle * kCycle + kTurn + kGreen + kTurn;
        EXPECT_NEAR(red[2 * cycle], start, kSlack) << "the head back: red light";
        EXPECT_NEAR(red[2 * cycle + 1] - red[2 * cycle], kRed, kSlack);
    }
}

TEST_F(HazardDollCycle, TheConeWarnsWhileTheHeadTurnsBackAndIsDangerousOnlyInRedLight) {
    for (const Sample& s : Record(kCycle + 0.5f)) {
        if (s.red) {
            EXPECT_TRUE(s.coneShown && s.coneDanger) << "at " << s.t;
            EXPECT_NEAR(std::abs(s.headYaw), 0.0f, 1.0f) << "looking at the runners at " << s.t;
        }
        // With the slack taken off both ends this covers about 0.55 to 4.45 s, when the head is
        // fully turned. The turn back is checked from about 4.55 to 4.95 s. Frames near a change
        // are left out because either state may show there.
        const bool headAway = s.t > kTurn + kSlack && s.t < kTurn + kGreen - kSlack;
        if (headAway) {
            EXPECT_FALSE(s.coneShown) << "green light hides the cone at " << s.t;
            EXPECT_NEAR(std::abs(s.headYaw), 180.0f, 1.0f) << "turned away at " << s.t;
        }
        const bool turningBack = s.t > kTurn + kGreen + kSlack && s.t < kTurn + kGreen + kTurn - kSlack;
        if (turningBack) {
            EXPECT_TRUE(s.coneShown && !s.coneDanger && !s.red) << "warning at " << s.t;
        }
    }
}

TEST_F(HazardDollCycle, ADollDestroyedWhileHerHeadTurnsBackLeavesNothingRunning) {
    // This stops at 4.75 s, halfway through the turn back. The two checks below confirm the
    // moment: the cone is already shown but the red light has not begun.
    StepSeconds(kTurn + kGreen + kTurn * 0.5f);
    ASSERT_TRUE(boss->fieldMesh->enabled());
    ASSERT_FALSE(boss->canLasered);
    const Platform::ObjRef<Boss> ref(boss);
    Platform::Destroy(doll);
    Step();
    ASSERT_FALSE(ref);
    EXPECT_EQ(Platform::Tween::TotalPlayingTweens(), 0) << "the head's turn ended with her";
    // One more full cycle runs without her, so that a delayed call which outlived her would come
    // due within the test.
    StepSeconds(kCycle);
}

}  // namespace
