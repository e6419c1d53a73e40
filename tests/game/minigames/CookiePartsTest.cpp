/*
 * Tests plain arithmetic that needs no running game: cutting a cookie into cells, counting down
 * whole seconds, and scaling a backdrop. The cut cells are checked against the shape functions,
 * and a table of known points then pins down which side of each outline counts as inside. The
 * clock is handed the current time at each call, so the tests choose the exact moments.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/minigames/cookie/CookieShapes.h"
#include "game/minigames/cookie/CountDown.h"
#include "presentation/minigames/Background.h"

using namespace Doll;

namespace {

// Every cookie can be won and lost: it has fragments of both parts, each marked by which side of the stamped
// outline its centre lies, all within the disc, and the cells along the outline are the fine ones.
TEST(CookieShapes, EachShapeIsCutIntoCellsMarkedByItsOutline) {
    const CookieShapes::Cut cut;
    for (int i = 0; i < CookieShapes::kShapes; ++i) {
        const auto shape = static_cast<BakeType>(i);
        SCOPED_TRACE(i);
        const std::vector<CookieShapes::Cell> cells = CookieShapes::CutCookie(shape, cut);
        int in = 0, out = 0;
        for (const CookieShapes::Cell& cell : cells) {
            // Cells are placed in cookie units but the outline is defined in shape units, so a
            // centre is divided by shapeScale for the lookup, and the distance found is multiplied
            // back before it is compared with the cell size.
            const glm::vec2 onShape = cell.centre / cut.shapeScale;
            ASSERT_LE(glm::length(cell.centre), cut.radius);
            ASSERT_EQ(cell.type == CookiePieceType::In, CookieShapes::Inside(shape, onShape));
            // This holds one way only: fine cells may also lie farther from the outline, and they
            // pass unchecked.
            if (CookieShapes::DistanceToOutline(shape, onShape) * cut.shapeScale < cut.fine * 0.5f)
                ASSERT_EQ(cell.size, cut.fine) << "a cell the outline crosses is a fine one";
            (cell.type == CookiePieceType::In ? in : out) += 1;
        }
        EXPECT_GT(in, 10);
        EXPECT_GT(out, in);
        EXPECT_LT(cells.size(), 400u) << "a cookie stays cheap to keep live";
    }
}

TEST(CookieShapes, InsideFollowsTheOutlineOfEachShape) {
    struct Case {
        BakeType shape;
        glm::vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {BakeType::Square, {0, 0}, true},
        {BakeType::Square, {0.4f, 0}, false},
        {BakeType::Star, {0, 0.45f}, true},
        {BakeType::Star, {0.3f, 0.3f}, false},  // between two points
        {BakeType::Triangle, {0, -0.3f}, true},
        {BakeType::Triangle, {0.4f, 0.3f}, false},
        {BakeType::Umbrella, {0, 0.3f}, true},
        {BakeType::Umbrella, {-0.12f, -0.3f}, false},  // inside the hook
        {BakeType::Umbrella, {-0.12f, -0.42f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CookieShapes::Inside(c.shape, c.point), c.inside)
            << static_cast<int>(c.shape) << " at " << c.point.x << ", " << c.point.y;
}

TEST(CountDown, CountsWholeSecondsOnTheFirstFramePastEachAndShowsMinutesAndSeconds) {
    EXPECT_EQ(CountDown::Text(30), "00:30");
    EXPECT_EQ(CountDown::Text(65), "01:05");
    CountDown clock;
    // 11.0 is exactly one second after the start and does not count; 11.02 does and leaves 1, and
    // 12.04, again 1.02 later, takes the last.
    clock.Play(2, 10.0f);
    EXPECT_FALSE(clock.Tick(11.0f)) << "a tick needs more than a second";
    EXPECT_TRUE(clock.Tick(11.02f));
    EXPECT_EQ(clock.Text(), "00:01");
    EXPECT_FALSE(clock.expired());
    EXPECT_TRUE(clock.Tick(12.04f));
    EXPECT_TRUE(clock.expired());
    EXPECT_FALSE(clock.Tick(14.0f)) << "it stops at zero";
    clock.Play(0, 0.0f);
    EXPECT_EQ(clock.count, 1) << "a countdown of none would never run out";
}

TEST(Background, StretchesA916BackdropToTheScreensWidth) {
    EXPECT_FLOAT_EQ(Background::Stretch(1080, 1920), 1.0f);
    EXPECT_FLOAT_EQ(Background::Stretch(1440, 2560), 1.0f);
    // This screen's ratio is 1620 / 1080 = 1.5 against the backdrop's 16 / 9 = 1.778, and 1.778 /
    // 1.5 = 1.185.
    EXPECT_NEAR(Background::Stretch(1080, 1620), 1.1852f, 1e-3f);
}

}  // namespace
