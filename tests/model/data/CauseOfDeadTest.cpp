#include <gtest/gtest.h>

#include "model/data/CauseOfDead.h"

using namespace Doll;

namespace {

// Every cause with its number and the names it leaves the game by: the "revive" event and the autoplay line
// (where both lasers are one), and the NPC "die" event's die_type.
TEST(CauseOfDeadNames, EveryCauseKeepsItsNumberAndTheNamesItIsSentBy) {
    struct Case {
        CauseOfDead cause;
        int number;
        const char* revive;
        const char* dieType;
    };
    const Case cases[] = {
        {CauseOfDead::ByFallOut, 0, "ByFallOut", "Fall"},  {CauseOfDead::BySaw, 1, "BySaw", "Saw"},
        {CauseOfDead::ByLaser, 2, "ByLaze", "Laze_Boss"},   {CauseOfDead::ByBake, 3, "ByBake", "None"},
        {CauseOfDead::ByGlass, 4, "ByGlass", "Fall"},      {CauseOfDead::Tug, 5, "Tug", "None"},
        {CauseOfDead::Marble, 6, "Marble", "None"},        {CauseOfDead::ByLaserFence, 7, "ByLaze", "Laze_Fence"},
        {CauseOfDead::None, 99, "None", "None"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.cause), c.number);
        EXPECT_STREQ(ToString(c.cause), c.revive) << c.number;
        EXPECT_STREQ(DieTypeName(c.cause), c.dieType) << c.number;
    }
}

}  // namespace
