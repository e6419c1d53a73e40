/*
 * Checks two pure calculations of Level: LayOut turns module lengths into centre positions and a
 * goal position along z, and SplitIntelligence divides an NPC count into three groups by
 * percentage.
 */
#include <gtest/gtest.h>

#include "game/flow/Level.h"

using namespace Doll;

namespace {

TEST(LevelLayout, ModulesLieEndToEndAfterTheStartAreaAndTheGoalFiveAndAHalfPastTheLast) {
    // Modules start at z = 11, each centre half a length past the previous end: 11 + 10 = 21, 31 +
    // 15 = 46, 61 + 5 = 66. The last ends at 71, so the goal is at 76.5.
    const Level::Layout layout = Level::LayOut({20.0f, 30.0f, 10.0f});
    ASSERT_EQ(layout.centres.size(), 3u);
    EXPECT_FLOAT_EQ(layout.centres[0], 21.0f);
    EXPECT_FLOAT_EQ(layout.centres[1], 46.0f);
    EXPECT_FLOAT_EQ(layout.centres[2], 66.0f);
    EXPECT_FLOAT_EQ(layout.goalZ, 76.5f);
}

TEST(LevelLayout, WithoutModulesTheGoalStandsPastTheStartArea) {
    const Level::Layout layout = Level::LayOut({});
    EXPECT_TRUE(layout.centres.empty());
    EXPECT_FLOAT_EQ(layout.goalZ, 16.5f);
}

TEST(LevelIntelligence, NineteenNpcsAtThirtyAndTwentyFivePercent) {
    const Level::IntelligenceSplit s = Level::SplitIntelligence(19, 30.0f, 25.0f);
    EXPECT_EQ(s.ugly, 5);
    EXPECT_EQ(s.smart, 4);
    EXPECT_EQ(s.superSmart, 10);
}

TEST(LevelIntelligence, NoUglyOrSmartMakesEveryNpcSuperSmart) {
    const Level::IntelligenceSplit s = Level::SplitIntelligence(23, 0.0f, 0.0f);
    EXPECT_EQ(s.ugly, 0);
    EXPECT_EQ(s.smart, 0);
    EXPECT_EQ(s.superSmart, 23);
}

TEST(LevelIntelligence, RatesOverAHundredPercentNeverCountMoreNpcsThanThereAre) {
    // Ugly is counted first: 70% of 10 is 7. Smart would be 6 but only 3 NPCs remain, so it is cut
    // to 3 and super-smart gets none.
    const Level::IntelligenceSplit s = Level::SplitIntelligence(10, 70.0f, 60.0f);
    EXPECT_EQ(s.ugly, 7);
    EXPECT_EQ(s.smart, 3);
    EXPECT_EQ(s.superSmart, 0);
    const Level::IntelligenceSplit none = Level::SplitIntelligence(0, 30.0f, 25.0f);
    EXPECT_EQ(none.ugly + none.smart + none.superSmart, 0);
}

TEST(LevelIntelligence, TruncatesInSinglePrecision) {
    // 29 x 49 / 100 = 14.21 and 29 x 20 / 100 = 5.8: 14 ugly, 5 smart, 10 super-smart.
    const Level::IntelligenceSplit s = Level::SplitIntelligence(29, 49.0f, 20.0f);
    EXPECT_EQ(s.ugly, 14);
    EXPECT_EQ(s.smart, 5);
    EXPECT_EQ(s.superSmart, 10);
}

}  // namespace
