/*
 * Spins a six-segment wheel to a segment chosen in advance and checks that it really stops there.
 * StartSpinning() takes the target and refuses bad or overlapping requests; Advance() then turns
 * the wheel frame by frame until the finish listener gets the index. The fixture collects finished
 * indices and edge ticks, so the tests can compare the report with the angle, the segment under
 * the pointer and the position of the item views.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiPrizeWheel.h"
#include "platform/ui/UiRect.h"
#include "tests/support/EngineFixture.h"

namespace {

class UiPrizeWheel : public DollTest::EngineFixture {
protected:
    // The rect gets its size before Build(), and the items are added after it. Six items make the
    // valid indices 0 to 5, at 60 degrees each.
    void SetUp() override {
        Platform::GameObject* g = Platform::GameObject::Create("wheel");
        g->AddComponent<Platform::UiRect>()->size = {600, 600};
        wheel = g->AddComponent<Platform::UiPrizeWheel>();
        wheel->Build();
        for (int i = 0; i < 6; ++i) wheel->AddItem();
        wheel->onSpinFinished.AddListener([this](int index) { finished.push_back(index); });
        wheel->onTick.AddListener([this] { ++ticks; });
    }

    // Runs the spin in 1/60 s frames until it reports, at most `seconds`.
    void RunFor(float seconds) {
        // The loop runs for the whole time, even past the end of the spin, so a second report
        // would show up in `finished`.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) wheel->Advance(1.0f / 60.0f);
    }

    Platform::UiPrizeWheel* wheel = nullptr;
    std::vector<int> finished;
    int ticks = 0;
};

TEST_F(UiPrizeWheel, StopsOnTheForcedSegmentFromWhereverItStands) {
    // Spins one after another, so each starts where the last stopped.
    for (int forced : {0, 3, 3, 5, 1, 4, 2, 0}) {
        SCOPED_TRACE(forced);
        finished.clear();
        ticks = 0;
        ASSERT_TRUE(wheel->StartSpinning(forced));
        // The extra 0.1 s covers the rounding that builds up when many 1/60 s frames are summed.
        RunFor(wheel->spinDuration + 0.1f);
        EXPECT_EQ(finished, std::vector<int>{forced});
        EXPECT_EQ(wheel->SegmentUnderPointer(), forced);
        EXPECT_FALSE(wheel->isSpinning());
        // Five whole turns at least: every edge passes the pointer many times.
        EXPECT_GE(ticks, 6 * wheel->extraTurns);
    }
}

TEST_F(UiPrizeWheel, TakesItsSetTimeAndEasesOut) {
    wheel->spinDuration = 2.0f;
    ASSERT_TRUE(wheel->StartSpinning(2));
    const float start = wheel->angle();
    RunFor(1.0f);
    const float half = wheel->angle();
    EXPECT_TRUE(finished.empty());
    // The time is now about 1.9 of 2 seconds, so nothing may be reported yet; the next 0.15 s
    // crosses the end.
    RunFor(0.9f);
    EXPECT_TRUE(finished.empty());
    RunFor(0.15f);
    ASSERT_EQ(finished, std::vector<int>{2});
    // Clockwise, and most of the way in the first half of the time.
    EXPECT_LT(half, start);
    // The first second must cover more than twice the angle of the rest, which a constant speed
    // would fail with a ratio of one.
    EXPECT_GT(std::abs(half - start), 2.0f * std::abs(wheel->angle() - half));
}

TEST_F(UiPrizeWheel, RefusesASecondSpinAndSegmentsItDoesNotHave) {
    EXPECT_FALSE(wheel->StartSpinning(-1));
    // Index 6 is one past the last of the six segments.
    EXPECT_FALSE(wheel->StartSpinning(6));
    ASSERT_TRUE(wheel->StartSpinning(4));
    RunFor(1.0f);
    EXPECT_FALSE(wheel->StartSpinning(1));
    RunFor(wheel->spinDuration);
    // The refused request must leave the running spin's target alone, so only 4 is reported.
    EXPECT_EQ(finished, std::vector<int>{4});
}

TEST_F(UiPrizeWheel, TheWonSegmentsViewEndsUnderThePointer) {
    Platform::Transform* rotor = wheel->rotor();
    ASSERT_NE(rotor, nullptr);
    // The views are children of the rotor, so turning that one transform carries them all around.
    for (const auto& item : wheel->items) EXPECT_EQ(item->transform().parent(), rotor);
    for (int forced : {3, 1}) {
        ASSERT_TRUE(wheel->StartSpinning(forced));
        RunFor(wheel->spinDuration + 0.1f);
        // Straight above the hub, where the pointer is.
        const glm::vec3 at = wheel->items[static_cast<size_t>(forced)]->transform().position();
        EXPECT_NEAR(at.x, 0.0f, 0.5f) << forced;
        EXPECT_GT(at.y, 100.0f) << forced;
    }
}

}  // namespace
