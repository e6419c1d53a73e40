/*
 * Checks sprite flights that report back when they land. A test starts flights with Fly(), which
 * returns false when refused, then moves time on by hand with Advance() or through the fixture's
 * frames, and looks at the callbacks and the sprite and request counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/UiFlyTo.h"
#include "tests/support/EngineFixture.h"

namespace {

class UiFlyTo : public DollTest::EngineFixture {
protected:
    Platform::UiFlyTo* fly = Platform::GameObject::Create("coins")->AddComponent<Platform::UiFlyTo>();
};

TEST_F(UiFlyTo, EachRequestCallsBackOnceWhenItsOwnSpritesLand) {
    std::vector<int> arrived;
    fly->duration = 0.9f;
    fly->Fly({0, 0}, {400, 800}, 10, [&] { arrived.push_back(1); });
    fly->Advance(0.3f);
    fly->Fly({0, 0}, {400, 800}, 5, [&] { arrived.push_back(2); });
    EXPECT_EQ(fly->activeSprites(), 15);
    // The first flight is now 0.3 + 0.59 = 0.89 s old, just short of 0.9. The next 0.02 lands it,
    // while the second flight is only 0.61 s old.
    fly->Advance(0.59f);
    EXPECT_TRUE(arrived.empty());
    fly->Advance(0.02f);
    EXPECT_EQ(arrived, std::vector<int>{1});
    EXPECT_EQ(fly->activeSprites(), 5);
    fly->Advance(0.3f);
    EXPECT_EQ(arrived, (std::vector<int>{1, 2}));
    fly->Advance(5.0f);
    EXPECT_EQ(arrived.size(), 2u);
    EXPECT_EQ(fly->activeRequests(), 0);
}

TEST_F(UiFlyTo, RunsOnRealTimeAndRefusesEmptyRequests) {
    int arrived = 0;
    EXPECT_FALSE(fly->Fly({0, 0}, {1, 1}, 0, [&] { ++arrived; }));
    fly->maxSprites = 8;
    EXPECT_TRUE(fly->Fly({0, 0}, {1, 1}, 50, [&] { ++arrived; }));
    EXPECT_EQ(fly->activeSprites(), 8);
    Platform::Time::SetTimeScale(0.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(arrived, 1);
}

TEST_F(UiFlyTo, ACallbackMayStartTheNextFlight) {
    int landed = 0;
    // The lambda needs a named std::function so that it can pass itself on; the third landing
    // starts nothing, so the fourth Advance() must add none.
    std::function<void()> again = [&] {
        if (++landed < 3) fly->Fly({0, 0}, {1, 1}, 2, again);
    };
    fly->Fly({0, 0}, {1, 1}, 2, again);
    for (int i = 0; i < 4; ++i) fly->Advance(1.0f);
    EXPECT_EQ(landed, 3);
}

}  // namespace
